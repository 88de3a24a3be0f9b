#pragma once

namespace game {

// The game's identities at its two ad networks and the first network's reload rule.
// The ad unit ids are this build's placeholders, well-formed as the network writes them; a release
// build carries the ids the network gives the app.
class GameAdConfig {
public:
    static constexpr const char* BANNER_ADMOB = "ca-app-pub-7305816942258031/4100000001";
    static constexpr const char* INTER_ADMOB = "ca-app-pub-7305816942258031/4100000002";
    static constexpr const char* VIDEO_ADMOB = "ca-app-pub-7305816942258031/4100000003";

    // Reloads in a row after consecutive load failures of one format, each after a wait in real time.
    static constexpr int MAX_REQUEST_BANNER = 3;
    static constexpr int MAX_REQUEST_INTER = 3;
    static constexpr int MAX_REQUEST_VIDEO = 3;
    static constexpr float TIME_RELOAD_BANNER = 30.0f;
    static constexpr float TIME_RELOAD_INTER = 30.0f;
    static constexpr float TIME_RELOAD_VIDEO = 30.0f;

    static constexpr const char* ID_VEXA = "5730281";
    static constexpr const char* INTER_VEXA = "Interstitial_Android";
    static constexpr const char* VIDEO_VEXA = "Rewarded_Android";
};

}  // namespace game
