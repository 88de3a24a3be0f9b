#pragma once
#include <cstdint>

namespace game {

// The game's tunable settings. Nothing is cached here: every getter reads the preference store and
// every setter writes it, so a value the remote configuration writes at start-up is what the next read
// anywhere in the game sees. The defaults apply until something has written the key.
class DataManager {
public:
    // Seconds the game-over panel waits after counting up the score before the forced interstitial.
    static float DelayAd();
    static void SetDelayAd(float value);

    // Minimum game-time gap, in seconds, between two gated interstitials.
    static float DelayFullBanner();
    static void SetDelayFullBanner(float value);

    // Gated interstitials are refused while this is 0.
    static int32_t ShowAd();
    static void SetShowAd(int32_t value);

    // The power-up item bar is shown only when this is 1.
    static int32_t ShowItem();
    static void SetShowItem(int32_t value);

    // The promotion button is revealed only when this is 1.
    static int32_t ShowCross();
    static void SetShowCross(int32_t value);

    // The in-game promotion object shows while the home screen is hidden, only when this is 1.
    static int32_t ShowCrossIngame();
    static void SetShowCrossIngame(int32_t value);

    // Hours between two reminder notifications.
    static int32_t TimeNoti();
    static void SetTimeNoti(int32_t value);

    // 1 once the stored board has been migrated to the current layout; a stored value that is not an
    // integer reads as 1 too.
    static int32_t ConvertData();
    static void SetConvertData(int32_t value);
};

}  // namespace game
