#pragma once
#include <optional>

#include "desktop/ads/AdSandbox.h"
#include "game/ads/sdk/MobileAdsTypes.h"

namespace desktop {

// How a load of the first network's desktop stand-in ends: none when it succeeds, otherwise the error
// the network would give (a refused ad unit id, or no ad to fill the request).
class DesktopAdLoad {
public:
    static std::optional<game::AdError> ErrorOf(bool wellFormedUnitId, const AdSandbox::Entry& entry);
};

}  // namespace desktop
