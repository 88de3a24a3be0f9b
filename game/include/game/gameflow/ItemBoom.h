#pragma once
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Image.h"

namespace game {

// The bomb item (item 1): it clears the fixed cross of the board (rows 3 and 4, columns 3 and 4),
// wherever it is dropped, without points.
//
// The bar's button takes the confirm-and-watch path: OnUseBoom asks whether to watch a video, the
// popup's yes runs OnConfirmUsingBomb, and a video watched to the end runs OnBoom: the bomb shows over
// the board, and one second of real time later it goes off (the blast shows, the bomb gives way to it,
// the cross is cleared) and the button shows it has been used. A video not available, skipped or failed
// changes nothing.
//
// OncLickBoom and OnDragBoom, the direct handlers (a press that sets the bomb off at once, a drag that
// carries the bomb and marks the cells under it), are offered but the bar binds none of them: a control
// that also ran the video path would use the bomb twice. WatchVideoReward, the reward of one more use,
// has no caller.
class ItemBoom : public platform::Component {
public:
    static constexpr int kItem = 1;
    static constexpr float kFuseSeconds = 1.0f;  // real time from the video's end to the blast

    platform::WeakRef<platform::Image> iconBomb;  // the bomb, shown over the board until it goes off
    platform::WeakRef<platform::SceneObject> effect;  // the blast; it plays once each time it is shown
    platform::Vector3 vtMouse{};  // the pointer in world units, at the last handler

    void OnUseBoom();
    void OnConfirmUsingBomb();
    void OnBoom();
    void OncLickBoom();
    void OnDragBoom();
    void WatchVideoReward();

private:
    platform::Routine IEUsingBoom();
};

}  // namespace game
