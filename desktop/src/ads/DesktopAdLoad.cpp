#include "desktop/ads/DesktopAdLoad.h"

std::optional<AdError> DesktopAdLoad::ErrorOf(bool wellFormedUnitId, const AdSandbox::Entry& entry) {
    if (!wellFormedUnitId) return AdError{1, "Invalid ad unit id"};
    if (entry.outcome == AdSandbox::Outcome::FailLoad) return AdError{3, "No fill (scripted in ads-sandbox.json)"};
    return std::nullopt;
}
