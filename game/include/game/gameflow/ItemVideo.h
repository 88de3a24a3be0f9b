#pragma once
#include <functional>
#include <string>

#include "platform/scene/WeakRef.h"

namespace game {

// The path from an item's button to its effect, shared by the items that cost a rewarded video: Ask
// shows the popup that asks whether to watch one, and its yes runs the item's confirm handler; that
// handler calls Watch, whose video, watched to the end, runs the item's apply handler. Each step
// reaches the item through a weak reference, so an item destroyed meanwhile is skipped. A popup that
// cannot be shown, or a video not available, skipped or failed, runs nothing.
class ItemVideo {
public:
    // The popup titled title with the items' question, YES and NO; YES runs (item->*onYes)().
    template <class Item>
    static void Ask(Item* item, const std::string& title, void (Item::*onYes)()) {
        const platform::WeakRef<Item> self = item;
        ShowPopup(title, [self, onYes] {
            if (Item* target = self.get()) (target->*onYes)();
        });
    }

    // The item is in use from now on (the pause or resume the video causes opens no pause panel) and
    // the ads' clock restarts; then the rewarded video for reason, which, watched, runs
    // (item->*onWatched)().
    template <class Item>
    static void Watch(Item* item, const std::string& reason, void (Item::*onWatched)()) {
        const platform::WeakRef<Item> self = item;
        ShowVideo(reason, [self, onWatched] {
            if (Item* target = self.get()) (target->*onWatched)();
        });
    }

private:
    static void ShowPopup(const std::string& title, std::function<void()> yes);
    static void ShowVideo(const std::string& reason, std::function<void()> watched);
};

}  // namespace game
