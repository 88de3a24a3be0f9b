#pragma once
#include <string>

#include "game/ads/sdk/VexaTypes.h"

namespace game {

// Hears how a VexaSdk::Load of a placement ended.
class VexaLoadListener {
public:
    virtual ~VexaLoadListener() = default;

    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, VexaLoadError error, const std::string& message) = 0;
};

}  // namespace game
