#include "desktop/ads/DesktopBannerView.h"

#include "desktop/ads/AdBannerStrip.h"
#include "desktop/ads/AdEventClock.h"
#include "desktop/ads/DesktopAdLoad.h"

using namespace platform;

namespace desktop {

using namespace game;

DesktopBannerView::DesktopBannerView(bool wellFormedUnitId, AdSize size, AdPosition position,
                                     std::shared_ptr<AdSandbox> sandbox)
    : wellFormedUnitId_(wellFormedUnitId), size_(size), position_(position), sandbox_(std::move(sandbox)) {}

DesktopBannerView::~DesktopBannerView() {
    // Qualified, because a plain Destroy would name the member function here.
    if (SceneObject* strip = strip_.get()) platform::Destroy(strip);
}

void DesktopBannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    const AdSandbox::Entry entry = sandbox_->Next(AdSandbox::Slot::AdmobBanner);
    AdEventClock::After(entry.loadDelay, [self = shared_from_this(), entry] { self->LoadEnded(entry); });
}

void DesktopBannerView::LoadEnded(const AdSandbox::Entry& entry) {
    // Destroy may have been called while the delay ran.
    if (destroyed_) return;
    if (const std::optional<AdError> error = DesktopAdLoad::ErrorOf(wellFormedUnitId_, entry)) {
        OnBannerAdLoadFailed.Invoke(*error);
        return;
    }
    loaded_ = true;
    Refresh();
    OnBannerAdLoaded.Invoke();
}

void DesktopBannerView::Show() {
    hidden_ = false;
    Refresh();
}

void DesktopBannerView::Hide() {
    hidden_ = true;
    Refresh();
}

void DesktopBannerView::Destroy() {
    destroyed_ = true;
    Refresh();
}

void DesktopBannerView::Refresh() {
    const bool shows = loaded_ && !hidden_ && !destroyed_;
    SceneObject* strip = strip_.get();
    // A banner hidden before its load ends gets no strip until Show is called.
    if (shows && strip == nullptr) strip_ = strip = AdBannerStrip::Build(size_, position_);
    if (strip != nullptr) strip->SetActive(shows);
}

}  // namespace desktop
