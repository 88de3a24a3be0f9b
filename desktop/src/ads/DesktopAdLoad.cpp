/*
 * Decides whether a load fails: a malformed unit id wins over the scripted outcome, and an empty
 * result means the ad loads.
 */
#include "desktop/ads/DesktopAdLoad.h"

namespace desktop {

using namespace game;

std::optional<AdError> DesktopAdLoad::ErrorOf(bool wellFormedUnitId, const AdSandbox::Entry& entry) {
    if (!wellFormedUnitId) return AdError{1, "Invalid ad unit id"};
    if (entry.outcome == AdSandbox::Outcome::FailLoad) return AdError{3, "No fill (scripted in ads-sandbox.json)"};
    return std::nullopt;
}

}  // namespace desktop
