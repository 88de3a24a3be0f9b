#pragma once
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One button of the item bar, on the same object as its item's component: the count of uses left, the
// video badge that stands in for it when none is left, and the "used" mark.
//
// initItem shows the stored count as it is: with a use left the count, the button pressable and no
// mark; with none the badge, the button not pressable and the mark. OnButton only refreshes the count
// and the badge (the single-cell item stays pressable after its use). UseItem marks the button used
// after a video item has done its work; the count text keeps what it showed until the next initItem.
class ItemInit : public platform::Component {
public:
    platform::WeakRef<platform::Text> txNumber;  // uses left, empty when none
    platform::WeakRef<platform::Image> ImVideo;  // the video badge, shown when none is left
    platform::WeakRef<platform::Button> buttonItem;
    platform::WeakRef<platform::SceneObject> imageUsed;  // the "used" mark
    int32_t number = 0;  // the item index, matching the component beside it

    static constexpr float kBadgePopSeconds = 0.1f;

    void initItem();
    void OnButton();
    void UseItem();

private:
    void ShowCount(int32_t count);
    void ShowUsed(bool used);
};

}  // namespace game
