/*
 * Shows the frame rate in a text, taken as the inverse of a single frame's unscaled time, from an
 * endless routine begun in Start. Any timeScale other than 1 shows "Pause" instead.
 */
#include "game/shell/FpsView.h"

#include <cmath>

#include "platform/routine/RoutineWaits.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace game {

void FpsView::Start() { StartRoutine(Refresh()); }

std::string FpsView::RateLabel(float rate) {
    return "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(rate)));
}

Routine FpsView::Refresh() {
    for (;;) {
        if (Time::timeScale != 1.0f) {
            Show("Pause");
        } else {
            co_await WaitForSecondsRealtime{kSampleDelay};
            count = Time::unscaledDeltaTime > 0.0f ? 1.0f / Time::unscaledDeltaTime : 0.0f;
            Show(RateLabel(count));
        }
        // Both branches reach this wait; without it the pause branch would loop without ever
        // yielding.
        co_await WaitForSecondsRealtime{kInterval};
    }
}

void FpsView::Show(std::string text) {
    label = std::move(text);
    if (Text* output = GetComponent<Text>()) output->text = label;
}

}  // namespace game
