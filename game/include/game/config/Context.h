#pragma once
#include <functional>
#include <string>

#include "game/common/VideoResult.h"
#include "platform/scene/ResetRegistry.h"

namespace game {

// The app's start-up sequence and the flags several parts of the game share.
class Context {
public:
    // The start-up sequence has run in this process.
    static inline bool isInit = false;
    // Real seconds since the process started, at start-up and whenever an item video was confirmed or an
    // item used; an interstitial on resume needs more than 60 seconds since then.
    static inline float timeStartAds = 0.0f;
    // An item's rewarded video is under way: the next pause or resume only clears this.
    static inline bool isUsingItem = false;
    // What to run when the pending rewarded video ends: watched to the end, or skipped or failed.
    static inline std::function<void()> CallbackVideoSuccess;
    static inline std::function<void()> CallbackVideoFailed;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    static inline const platform::RestoredOnReset classState{isInit, timeStartAds, isUsingItem, CallbackVideoSuccess,
                                                             CallbackVideoFailed};

    // Checks that the cloud SDK can run here (fixing it once if not) and then fetches the remote
    // configuration into the settings. Returns at once; runs at most once per process.
    static void Init();

    // Asks for a rewarded video. When a network has one ready, the two actions become the pending
    // CallbackVideoSuccess and CallbackVideoFailed (replacing those of any request still under way) and
    // the video is shown, its outcome going to HandleVideoReward. Otherwise the player is told that no
    // video is available now, and nothing else happens: no action runs and the pending ones stay.
    // `reason` says what the video is for, to the reader of the call only: it has no effect.
    static void ShowVideoAds(const std::string& reason, std::function<void()> callbackSuccess,
                             std::function<void()> callbackFailed = {});
    // A rewarded video has ended: the banner comes back; watched to the end, CallbackVideoSuccess runs;
    // skipped or failed, the player is told so and then CallbackVideoFailed runs. The pending actions
    // are kept after use.
    static void HandleVideoReward(VideoResult result);
};

}  // namespace game
