#include "desktop/ads/DesktopRewardedAd.h"

#include "desktop/ads/AdEventClock.h"
#include "desktop/ads/AdOverlay.h"
#include "desktop/ads/DesktopAdLoad.h"
#include "platform/scene/MainThread.h"

using namespace platform;

namespace desktop {

using namespace game;

using Outcome = AdSandbox::Outcome;

void DesktopRewardedAd::LoadAd(const AdRequest&) {
    const AdSandbox::Entry entry = sandbox_->Next(AdSandbox::Slot::AdmobRewarded);
    AdEventClock::After(entry.loadDelay, [self = shared_from_this(), entry] { self->LoadEnded(entry); });
}

void DesktopRewardedAd::LoadEnded(const AdSandbox::Entry& entry) {
    if (const std::optional<AdError> error = DesktopAdLoad::ErrorOf(wellFormedUnitId_, entry)) {
        OnAdFailedToLoad.Invoke(*error);
        return;
    }
    entry_ = entry;
    loaded_ = true;
    OnAdLoaded.Invoke();
}

void DesktopRewardedAd::Show() {
    const bool shows = loaded_ && entry_.outcome != Outcome::FailShow;
    // Chosen before loaded_ is cleared: a load scripted to fail its show gives code 0, and a
    // second Show without a new load gives code 1.
    const AdError error = loaded_ ? AdError{0, "The video could not be played (scripted in ads-sandbox.json)"}
                                  : AdError{1, "The ad has not loaded, or has already been shown"};
    loaded_ = false;
    MainThread::Post([self = shared_from_this(), shows, error] {
        if (shows) {
            self->Open();
        } else {
            self->OnAdFailedToShow.Invoke(error);
        }
    });
}

void DesktopRewardedAd::Open() {
    AdOverlay::Open(
        {"AdMob", true, entry_.countdown}, [self = shared_from_this()] { self->CountdownEnded(); },
        [self = shared_from_this()](bool) { self->Closed(); });
}

// Only a plain show earns its reward by its countdown; a scripted end decides at the close.
void DesktopRewardedAd::CountdownEnded() {
    if (entry_.outcome != Outcome::Succeed) return;
    MainThread::Post([self = shared_from_this()] { self->RaiseReward(); });
}

void DesktopRewardedAd::Closed() {
    // The outcome is copied now, because a later load overwrites entry_.
    MainThread::Post([self = shared_from_this(), outcome = entry_.outcome] {
        // Both scripted rewards share one posted action with the close event, which fixes their
        // order around it. With Succeed only the close is raised here, since CountdownEnded
        // handles that reward.
        if (outcome == Outcome::RewardBeforeClose) self->RaiseReward();
        self->OnAdClosed.Invoke();
        if (outcome == Outcome::RewardAfterClose) self->RaiseReward();
    });
}

}  // namespace desktop
