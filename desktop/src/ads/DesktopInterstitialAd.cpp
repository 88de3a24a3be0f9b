#include "desktop/ads/DesktopInterstitialAd.h"

#include "desktop/ads/AdEventClock.h"
#include "desktop/ads/AdOverlay.h"
#include "desktop/ads/DesktopAdLoad.h"
#include "platform/scene/MainThread.h"

using namespace platform;

namespace desktop {

using namespace game;

void DesktopInterstitialAd::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    const AdSandbox::Entry entry = sandbox_->Next(AdSandbox::Slot::AdmobInterstitial);
    AdEventClock::After(entry.loadDelay, [self = shared_from_this(), entry] { self->LoadEnded(entry); });
}

void DesktopInterstitialAd::LoadEnded(const AdSandbox::Entry& entry) {
    if (destroyed_) return;
    if (const std::optional<AdError> error = DesktopAdLoad::ErrorOf(wellFormedUnitId_, entry)) {
        OnAdFailedToLoad.Invoke(*error);
        return;
    }
    loaded_ = true;
    OnAdLoaded.Invoke();
}

void DesktopInterstitialAd::Show() {
    if (!CanShowAd()) return;
    // Cleared before the overlay opens, so one load is used up by one show.
    loaded_ = false;
    MainThread::Post([self = shared_from_this()] { self->Open(); });
}

void DesktopInterstitialAd::Open() {
    if (destroyed_) return;
    AdOverlay::Open({"AdMob", false, 0.0f}, {}, [self = shared_from_this()](bool) {
        MainThread::Post([self] {
            // The ad can be destroyed while its overlay is open, and then the close goes
            // unreported.
            if (!self->destroyed_) self->OnAdClosed.Invoke();
        });
    });
}

}  // namespace desktop
