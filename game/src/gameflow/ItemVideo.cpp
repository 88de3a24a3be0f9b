/*
 * Asks the player to watch a video for an item and requests that video, passing the follow-up step
 * on as a callback.
 */
#include "game/gameflow/ItemVideo.h"

#include <utility>

#include "game/config/Context.h"
#include "game/messaging/ConfirmPopup.h"
#include "platform/scene/Time.h"

namespace game {

void ItemVideo::ShowPopup(const std::string& title, std::function<void()> yes) {
    ConfirmPopup* popup = ConfirmPopup::Init();
    if (popup == nullptr) return;
    popup->ShowPopup(title, "Watch a small video to use this item?", std::move(yes), {}, "YES", "NO", {}, true, true);
}

void ItemVideo::ShowVideo(const std::string& reason, std::function<void()> watched) {
    // Both values are set before the request, so a callback that runs at once already sees them.
    Context::isUsingItem = true;
    Context::timeStartAds = platform::Time::realtimeSinceStartup;
    Context::ShowVideoAds(reason, std::move(watched));
}

}  // namespace game
