#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace desktop {

// A full-screen ad of a desktop stand-in: drawn over the game, its panels and popups (a kept object, the
// last one), taking every pointer press while it shows, and saying plainly that it is a test
// advertisement of which network and format. The app is paused while it shows, as it is behind a real
// full-screen ad: Runtime::Pause(true) when it opens, Runtime::Pause(false) when it closes.
//
// An interstitial can be closed at once. A rewarded video counts down its seconds of real time; the
// reward is earned when the countdown reaches zero, and closing it before that is a skip.
//
// For the autoplay bot and the tests: while an overlay shows, the kept object kObjectName is active
// with this component, and its child kCloseName carries the close Button.
class AdOverlay : public platform::Component {
public:
    static constexpr const char* kObjectName = "AdOverlay";
    static constexpr const char* kCloseName = "AdClose";

    struct Content {
        std::string network;  // "AdMob", "Vexa"
        bool rewarded = false;
        float countdown = 0.0f;  // seconds of real time until a rewarded video's reward
    };
    // `countdownEnded` when a rewarded video's countdown reaches zero; `closed` when the overlay has
    // closed, with whether the reward was earned by then. Either may be empty.
    static AdOverlay* Open(const Content& content, std::function<void()> countdownEnded,
                           std::function<void(bool rewardEarned)> closed);
    // How many overlays have opened since the start: one opened and closed by a press within a single
    // frame is never seen active between frames.
    static int64_t openedCount() { return opened_; }

    bool rewarded() const { return content_.rewarded; }
    float secondsLeft() const;  // 0 for an interstitial
    bool rewardEarned() const { return rewardEarned_; }

    // What the close control does. Once only.
    void Close();

protected:
    void Update() override { Tick(); }

private:
    void Build();
    void BuildTopBar(platform::SceneObject* content, float top);
    void BuildCard(platform::SceneObject* content);
    void BuildFooter(platform::SceneObject* content, float bottom);
    void Tick();

    Content content_;
    std::function<void()> countdownEnded_;
    std::function<void(bool)> closed_;
    double openedAt_ = 0.0;  // Time::realtimeAsDouble
    bool rewardEarned_ = false;
    bool isClosed_ = false;
    platform::WeakRef<platform::Text> closeLabel_;
    platform::WeakRef<platform::Text> countdownLabel_;
    platform::WeakRef<platform::Slider> progress_;

    inline static int64_t opened_ = 0;
    inline static const platform::RestoredOnReset classState{opened_};
};

}  // namespace desktop
