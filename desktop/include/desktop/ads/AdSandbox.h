#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// What the desktop stand-ins of the two ad networks do with each ad, read from "ads-sandbox.json" in the
// data folder. Without the file every ad loads after kDefaultLoadDelay seconds of real time and every
// show is up to the player, who closes it (a rewarded video earns its reward once its countdown of
// kDefaultCountdown seconds has run out; closing it sooner skips it).
//
// The file scripts, per network and format, the outcomes of the next ads, in order:
//     {"admob": {"banner": [...], "interstitial": [...], "rewarded": [...]},
//      "vexa":  {"interstitial": [...], "rewarded": [...]}}
// Every key is optional. An entry is an outcome word, or an object
//     {"outcome": word, "loadDelay": seconds, "countdown": seconds}
// whose members are all optional ("countdown" only for rewarded videos). The words, and where they apply:
//     succeed             every format: the default described above
//     fail-load           every format: the load fails
//     fail-show           admob rewarded, both vexa formats: the ad loads, its show fails
//     skip                admob rewarded, both vexa formats: the close reports a skip, however long
//                         the ad was watched
//     complete            both vexa formats: the close reports a completed show
//     indeterminate       both vexa formats: the close reports an indeterminate end
//     reward-before-close admob rewarded: the close reports the reward, then the close, in one frame
//     reward-after-close  admob rewarded: the close reports the close, then the reward, in one frame
// One entry serves one ad object's life: its load, then its show (for the second network: one load of
// the placement and the show that follows it). When a list runs out, the defaults apply.
//
// A file that cannot be used (not a regular file, over kMaxBytes, not JSON, a member of the wrong type,
// an unknown key or word, a negative or huge number of seconds) is one error line naming the file and
// what is wrong, and then every ad runs on the defaults.
class AdSandbox {
public:
    static constexpr const char* kFileName = "ads-sandbox.json";
    static constexpr size_t kMaxBytes = size_t{64} * 1024;
    static constexpr float kDefaultLoadDelay = 1.0f;
    static constexpr float kDefaultCountdown = 5.0f;
    static constexpr float kMaxSeconds = 3600.0f;

    enum class Outcome {
        Succeed,
        FailLoad,
        FailShow,
        Skip,
        Complete,
        Indeterminate,
        RewardBeforeClose,
        RewardAfterClose
    };
    // The scripted formats, each with its own list.
    enum class Slot { AdmobBanner, AdmobInterstitial, AdmobRewarded, VexaInterstitial, VexaRewarded };
    static constexpr size_t kSlots = 5;

    struct Entry {
        Outcome outcome = Outcome::Succeed;
        float loadDelay = kDefaultLoadDelay;  // seconds of real time from the load to its result
        float countdown = kDefaultCountdown;  // seconds of real time a rewarded video runs
        bool operator==(const Entry&) const = default;
    };
    using Script = std::array<std::deque<Entry>, kSlots>;

    // No file: the defaults.
    AdSandbox() = default;
    // Reads `folder`/kFileName when there is one.
    explicit AdSandbox(const std::string& folder);

    // The script of a file's text, or none with `why` saying what is wrong.
    static std::optional<Script> Parse(std::string_view text, std::string& why);

    // The next entry of a slot's list (taken off it), or the defaults once the list is empty.
    Entry Next(Slot slot);

private:
    Script script_;
};

}  // namespace desktop
