#pragma once
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// The frame-rate overlay: twice a second or so, the rate of the latest frame ("FPS :60"), or "Pause"
// while game time does not run at its normal speed. It times itself in real seconds, so that it goes
// on while game time is stopped. It writes the label into the Text on its own object, which the scene
// draws over everything in the top left corner.
class FpsView : public platform::Component {
public:
    static constexpr float kSampleDelay = 0.1f;
    static constexpr float kInterval = 0.5f;

    const std::string& Label() const { return label; }
    // "FPS :" and `rate` frames a second, rounded to the nearest whole number (halves to even).
    static std::string RateLabel(float rate);

protected:
    void Start() override;

private:
    platform::Routine Refresh();
    void Show(std::string text);

    std::string label;
    float count = 0.0f;
};

}  // namespace game
