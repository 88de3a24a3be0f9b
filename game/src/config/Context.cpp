#include "game/config/Context.h"

#include <optional>
#include <string>
#include <utility>

#include "game/ads/AdsManager.h"
#include "game/config/RemoteConfigController.h"
#include "game/config/cloud/CloudSdk.h"
#include "game/messaging/ConfirmPopup.h"
#include "platform/scene/Time.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

using namespace cloud;

namespace {

DependencyStatus StatusOf(const CloudTask<DependencyStatus>& check) {
    return check.IsFaulted() ? DependencyStatus::UnavailableOther : check.Result();
}

// On the main thread, once the final status is known.
void DependenciesResolved(const CloudTask<DependencyStatus>& check) {
    DependencyStatus status = StatusOf(check);
    if (status == DependencyStatus::Available) {
        RemoteConfigController::FetchData();
        return;
    }
    Log::Error("Could not resolve all cloud SDK dependencies: " + std::string(DependencyStatusName(status)),
               Log::Channel::Diagnostic);
}

// The rewarded-video notices: the first button only, with no action of its own.
void ShowNotice(const std::string& title, const std::string& message, const std::optional<std::string>& button) {
    if (ConfirmPopup* popup = ConfirmPopup::Init())
        popup->ShowPopup(title, message, {}, {}, button, std::nullopt, {}, false, false);
}

}  // namespace

void Context::Init() {
    if (isInit) return;
    isInit = true;
    timeStartAds = Time::realtimeSinceStartup;

    CloudSdk* sdk = &CloudSdk::Instance();
    // This continuation may run on one of the SDK's threads: it only starts further SDK tasks.
    sdk->CheckDependenciesAsync().ContinueWith([sdk](const CloudTask<DependencyStatus>& check) {
        if (StatusOf(check) == DependencyStatus::Available) {
            check.ContinueWithOnMainThread(DependenciesResolved);
            return;
        }
        // One attempt at a fix; the check after it has the last word.
        sdk->FixDependenciesAsync().ContinueWith([sdk](const CloudTask<void>&) {
            sdk->CheckDependenciesAsync().ContinueWithOnMainThread(DependenciesResolved);
        });
    });
}

void Context::ShowVideoAds(const std::string& /*reason*/, std::function<void()> callbackSuccess,
                           std::function<void()> callbackFailed) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads->CheckVideoRewardReady()) {
        ShowNotice("Notice", "Video not available now. Wait a second and Try again!", std::nullopt);
        return;
    }
    CallbackVideoSuccess = std::move(callbackSuccess);
    CallbackVideoFailed = std::move(callbackFailed);
    ads->ShowRewardGoogleAdFirst(&Context::HandleVideoReward);
}

void Context::HandleVideoReward(VideoResult result) {
    AdsManager::Instance()->ShowBanner();
    switch (result) {
        case VideoResult::Finished:
            // A copy runs: the action may make a new request, which replaces the stored one.
            if (std::function<void()> success = CallbackVideoSuccess) success();
            return;
        case VideoResult::Skipped: ShowNotice("Notice", "you have to watch until ending video", "OK"); break;
        case VideoResult::Failed: ShowNotice("Error", "Watching ad failed. Try again!", "OK"); break;
    }
    if (std::function<void()> failed = CallbackVideoFailed) failed();
}

}  // namespace game
