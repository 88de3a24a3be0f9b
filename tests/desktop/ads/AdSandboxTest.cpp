// The desktop stand-ins' script, ads-sandbox.json: what it makes of an ad, and what a file it cannot
// use makes (one error line and the defaults).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/GameAdConfig.h"
#include "game/ads/sdk/AdSdks.h"
#include "platform/scene/Time.h"
#include "platform/services/LogCapture.h"
#include "tests/game/ads/AdSandboxFixture.h"
#include "tests/support/HostileFiles.h"

using namespace platform;

namespace desktop {

using namespace game;

namespace {

class AdSandboxTest : public AdSandboxFixture {
protected:
    // Both flags stay false if no answer came in time. The listeners write `at` as a reading of
    // the clock, and BannerLoad then turns it into seconds since the request.
    struct Load {
        bool loaded = false;
        bool failed = false;
        double at = -1.0;  // real time of the result
    };
    // A banner of the stand-in loads; the result is written into `load`.
    std::shared_ptr<BannerView> LoadBanner(Load& load, const std::string& adUnitId) {
        // The listeners keep a reference to `load`, so it must outlive the banner. The caller
        // holds the returned pointer to keep the banner alive while it waits.
        std::shared_ptr<BannerView> banner =
            AdSdks::Mobile().CreateBannerView(adUnitId, AdSize{720.0f, 100.0f}, AdPosition::Bottom);
        banner->OnBannerAdLoaded.AddListener([&load] { load = {true, false, Time::realtimeAsDouble}; });
        banner->OnBannerAdLoadFailed.AddListener([&load](const AdError&) {
            load = {false, true, Time::realtimeAsDouble};
        });
        // Requested only after both listeners are attached, so no result can arrive unheard.
        banner->LoadAd(AdRequest());
        return banner;
    }
    // The result of a banner's load, from its request on.
    Load BannerLoad(const std::string& adUnitId = GameAdConfig::BANNER_ADMOB) {
        // Declared before the banner and therefore destroyed after it, which keeps the listeners'
        // reference valid for the banner's whole life.
        Load load;
        const double start = Time::realtimeAsDouble;
        std::shared_ptr<BannerView> banner = LoadBanner(load, adUnitId);
        // Five seconds is twice the longest delay scripted in these tests (2.5), so a wait that
        // runs out means no answer.
        AdvanceUntil([&load] { return load.loaded || load.failed; }, 5.0f);
        load.at -= start;
        return load;
    }
};

TEST_F(AdSandboxTest, AFileItCannotUseIsOneErrorLineAndEveryAdOnTheDefaults) {
    // `says` is a part of the expected error line, not the whole of it. `text` is used only when
    // `instead` is empty.
    struct Case {
        const char* name;
        std::string text;
        const char* says;
        std::optional<hostile::Kind> instead = std::nullopt;  // what stands in the file's place, and stays there
    };
    // Leaves two objects open, which is why the cases built on it end in two closing braces.
    const std::string banner = R"({"admob": {"banner": )";
    // Several cases contain "fail-load", so a file that was used in part would show as a failed
    // banner. The NUL is appended as a character, because a literal converted to a string would
    // end there. The oversized case is padded with 70 KiB of spaces, which JSON permits, so its
    // size is the only thing wrong with it.
    const Case cases[] = {
        {"not JSON", R"({"admob": {"banner": ["fail-load"]})", "not JSON"},
        {"a document, then a NUL and more", std::string(R"({"admob": {}})") + '\0' + "junk", "not JSON"},
        {"a list, not an object", R"(["fail-load"])", "the document is a JSON array, not an object"},
        {"a network that is a number", R"({"admob": 3})", "admob is a JSON number, not an object"},
        {"an unknown network", R"({"adnet": {}})", "unknown network \"adnet\""},
        {"an unknown format", R"({"vexa": {"banner": []}})", "unknown format \"vexa.banner\""},
        {"a format that is not a list", banner + R"("fail-load"}})", "admob.banner is a JSON string, not an array"},
        {"an entry that is a number", banner + R"([1]}})", "admob.banner[0] is a JSON number"},
        {"an unknown word", banner + R"(["succeed", "fial-load"]}})", "admob.banner[1]: unknown outcome \"fial-load\""},
        {"a word the format has not", banner + R"(["skip"]}})",
         "admob.banner[0]: unknown outcome \"skip\" (expected succeed, fail-load)"},
        {"an unknown key", banner + R"([{"delay": 2}]}})", "unknown key \"admob.banner[0].delay\""},
        {"seconds as a string", banner + R"([{"loadDelay": "2"}]}})",
         "admob.banner[0].loadDelay is a JSON string, not a number"},
        {"negative seconds", R"({"vexa": {"rewarded": [{"countdown": -1}]}})",
         "vexa.rewarded[0].countdown is -1, not between 0"},
        {"a countdown for a banner", banner + R"([{"countdown": 3}]}})", "only rewarded videos count down"},
        {"over 64 KiB", banner + "[" + std::string(size_t{70} * 1024, ' ') + R"("fail-load"]}})", "larger than 64 KiB"},
        {"a folder", "", "not a regular file", hostile::Kind::Folder},
        {"a FIFO", "", "not a regular file", hostile::Kind::Fifo},
        {"a device", "", "not a regular file", hostile::Kind::Device},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart();
        const std::string path = (dataDir / AdSandbox::kFileName).string();
        if (k.instead) {
            // Place returns an empty string on success and otherwise the reason, which the failed
            // assertion prints.
            ASSERT_EQ(hostile::Place(*k.instead, path), "");
        } else {
            WriteSandbox(k.text);
        }
        // Capturing starts once the file is in place, so the error line has to come from the ad
        // request that follows.
        LogCapture log;
        const Load load = BannerLoad();
        const std::vector<std::string> errors = log.Texts(LogCapture::Level::Error);
        // An assertion rather than an expectation, since the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((dataDir / AdSandbox::kFileName).string() + ": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(k.says), std::string::npos) << errors[0];
        EXPECT_TRUE(load.loaded);
        // Success after the default delay, within 0.15 seconds, shows that nothing from the
        // refused file was applied.
        EXPECT_NEAR(load.at, AdSandbox::kDefaultLoadDelay, 0.15);
        if (k.instead) {
            EXPECT_TRUE(hostile::IsStill(*k.instead, path));
        }
        // A refused script stays where it is; no copy of it may appear under a set-aside name.
        EXPECT_TRUE(hostile::SetAside(path).empty());
    }
}

TEST_F(AdSandboxTest, EachEntryServesOneAdInTurnThenTheDefaultsApply) {
    // The second entry names no outcome and so succeeds after 2.5 seconds. The third banner finds
    // the list used up and gets the default delay.
    WriteSandbox(R"({"admob": {"banner": [{"outcome": "fail-load", "loadDelay": 0.5}, {"loadDelay": 2.5}]}})");
    LogCapture log;
    // The three loads run from left to right, one finishing before the next begins, so each takes
    // its own entry.
    const Load first = BannerLoad(), second = BannerLoad(), third = BannerLoad();
    EXPECT_TRUE(first.failed);
    EXPECT_NEAR(first.at, 0.5, 0.15);
    EXPECT_TRUE(second.loaded);
    EXPECT_NEAR(second.at, 2.5, 0.15);
    EXPECT_TRUE(third.loaded);
    EXPECT_NEAR(third.at, AdSandbox::kDefaultLoadDelay, 0.15);
    // A failure that the script asks for is not an error of the script, so nothing is logged.
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());
}

TEST_F(AdSandboxTest, WithoutAFileEveryAdSucceedsQuietly) {
    LogCapture log;
    EXPECT_TRUE(BannerLoad().loaded);
    EXPECT_TRUE(log.Texts(LogCapture::Level::Error).empty());
}

// The network takes an ad unit id of its own form only: "ca-app-pub-", 16 digits, "/", 10 digits.
TEST_F(AdSandboxTest, OnlyAnAdUnitIdOfTheNetworksFormLoads) {
    // The interstitial and video ids load here as banners too: only the form of the id counts, not
    // the kind of ad it was meant for.
    const struct {
        std::string id;
        bool loads;
    } cases[] = {
        {GameAdConfig::BANNER_ADMOB, true},
        {GameAdConfig::INTER_ADMOB, true},
        {GameAdConfig::VIDEO_ADMOB, true},
        {"ca-app-pub-730581694225803/4100000001", false},  // 15 digits
        {"ca-app-pub-7305816942258031/410000000", false},  // 9 digits
        {"ca-app-pub-7305816942258031~4100000001", false},  // an app id, not an ad unit's
        {"", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        // For a refused id it is enough that the banner did not load, whether a failure was
        // reported or the wait ran out.
        EXPECT_EQ(BannerLoad(k.id).loaded, k.loads);
    }
}

}  // namespace

}  // namespace desktop
