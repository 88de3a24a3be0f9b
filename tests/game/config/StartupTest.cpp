/*
 * Runs the start sequence that Context::Init begins and checks what it leaves in the settings and
 * in the log. The path is a dependency check, a fix and a second check if the first one fails, a
 * fetch, the activation of what was fetched, and then the writing of five settings through
 * DataManager. Tests compare the end state through Settings::Read and the order of steps through
 * captured log lines. NewProcess plays a restart, which stored settings and earlier activated
 * values outlive. Documents and dependency results have to be in place before StartApp.
 */
#include <algorithm>
#include <ctime>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "platform/scene/Time.h"
#include "tests/game/config/ConfigFixture.h"

using namespace platform;

namespace game {

using cloud::DependencyStatus;

namespace {

// The five settings the remote configuration writes.
struct Settings {
    int32_t showItem;
    float delayAd;
    float delayFullBanner;
    int32_t showCross;
    int32_t showAd;

    // Goes through the getters, so a key with nothing stored shows as its DataManager default; a
    // comparison cannot tell an unset key from a stored default.
    static Settings Read() {
        return {DataManager::ShowItem(), DataManager::DelayAd(), DataManager::DelayFullBanner(),
                DataManager::ShowCross(), DataManager::ShowAd()};
    }
    // Floats are compared exactly. That works because the values used here, such as 0.5, 1.25 and
    // 45.5, have exact binary forms; one like 0.1 would depend on how it was rounded.
    bool operator==(const Settings&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this operator.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
    return out << "{ShowItem " << s.showItem << ", DelayAd " << s.delayAd << ", DelayFullBanner " << s.delayFullBanner
               << ", ShowCross " << s.showCross << ", ShowAd " << s.showAd << "}";
}

// What the getters return while nothing is stored.
constexpr Settings kFreshDefaults{1, 0.5f, 60.0f, 0, 0};
// What a start writes for keys that no usable document supplies. It differs from the fresh
// defaults in DelayFullBanner (30 against 60) and ShowAd (1 against 0), and those two show whether
// the sequence wrote anything.
constexpr Settings kRemoteFallbacks{1, 0.5f, 30.0f, 0, 1};

// Position of the first info line equal to `text` at or after `from`; -1 when there is none.
int IndexOf(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    // `from` may equal the size, which searches nothing, but must not be negative or larger.
    // Passing a result plus one is fine even when that result is -1, as the search then starts at
    // 0.
    auto found = std::find(lines.begin() + from, lines.end(), text);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// The fetch time of the activation line, in seconds since the epoch; -1 when the line is not that line.
std::time_t FetchTimeIn(const std::string& line) {
    const std::string head = "Remote data loaded and ready (last fetch time ", tail = " UTC).";
    if (!line.starts_with(head) || !line.ends_with(tail)) return -1;
    std::tm utc{};
    std::istringstream time(line.substr(head.size(), line.size() - head.size() - tail.size()));
    time >> std::get_time(&utc, "%Y-%m-%d %H:%M:%S");
    // The stream's state is tested before peek, which can itself set the fail bit at the end of
    // the text. Anything left after the seconds gives -1. timegm takes the fields as UTC, where
    // mktime would shift them by the local time zone.
    return time && time.peek() == EOF ? timegm(&utc) : -1;
}

class StartupTest : public ConfigFixture {};

TEST_F(StartupTest, FirstStartWithoutNetworkReplacesTheDefaultsByTheFallbacks) {
    Time::realtimeSinceStartup = 12.5f;
    EXPECT_EQ(Settings::Read(), kFreshDefaults);

    // The steps are taken one by one instead of through StartApp, so that the settings can be read
    // between Init and the first work on the main thread.
    Context::Init();
    EXPECT_TRUE(Context::isInit);
    EXPECT_EQ(Context::timeStartAds, 12.5f);
    // Init only starts the sequence: nothing is written before the main thread runs its work.
    EXPECT_EQ(Settings::Read(), kFreshDefaults);
    ASSERT_TRUE(RunUntil([&] { return FetchesCompleted() == 1; }));
    Settle();
    // The clock is static, so it is put back and the 12.5 does not outlive this test.
    Time::realtimeSinceStartup = 0.0f;

    EXPECT_EQ(Settings::Read(), kRemoteFallbacks);
    std::vector<std::string> info = log->Texts(Level::Info);
    EXPECT_EQ(IndexOf(info, "Active"), -1) << "nothing was fetched, so nothing is activated";
    int noKey = IndexOf(info, "NO Key:show_item");
    ASSERT_GE(noKey, 0);
    // The search starts at the missing-key line and the match must be the very next one, since a
    // bare "0" says nothing about where it came from.
    EXPECT_EQ(IndexOf(info, "0", noKey), noKey + 1) << "the string reading of show_item falls back to \"0\"";
    EXPECT_EQ(log->Count(Level::Error, ""), 0);
}

TEST_F(StartupTest, RemoteValuesAreWrittenInOrderWithTheirLogLines) {
    // Each value differs from its fallback, so a key that was not read would show up in the
    // comparison.
    ServeDocument(R"({"show_item": 0, "DelayAd": 1.25, "DelayFullBanner": 45.5, "ShowCross": 1, "ShowAd": 0})");
    StartApp();

    EXPECT_EQ(Settings::Read(), (Settings{0, 1.25f, 45.5f, 1, 0}));
    // Asks the store by key, as a getter and setter that agreed on a wrong key would still pass
    // the check above.
    EXPECT_EQ(Prefs::GetFloat("DELAY_FULLBANNER", 0.0f), 45.5f);

    std::vector<std::string> info = log->Texts(Level::Info);
    int completed = IndexOf(info, "Fetch Completed");
    int active = IndexOf(info, "Active");
    int setValue = IndexOf(info, "Set Value: 0");
    int showItemText = IndexOf(info, "0", setValue + 1);
    ASSERT_GE(completed, 0);
    EXPECT_GT(active, completed);
    EXPECT_GT(setValue, active);
    // The search began after setValue, so this fails only when the line is missing and
    // showItemText is -1.
    EXPECT_GT(showItemText, setValue);
    // The activation finishes later, after the values have been read.
    auto loaded = std::find_if(info.begin(), info.end(),
                               [](const std::string& line) { return line.starts_with("Remote data loaded"); });
    ASSERT_NE(loaded, info.end());
    EXPECT_GT(loaded - info.begin(), showItemText);
    // A line of another form gives -1, which is decades away from the two minutes allowed.
    EXPECT_NEAR(static_cast<double>(FetchTimeIn(*loaded)), static_cast<double>(std::time(nullptr)), 120.0) << *loaded;
    EXPECT_EQ(log->Count(Level::Error, ""), 0);
    EXPECT_EQ(log->Count(Level::Info, "NO Key:"), 0);
}

struct PartialDocument {
    const char* name;
    const char* document;
    // All five settings after the start, including the fallbacks of keys the document leaves out.
    Settings expected;
};
// GoogleTest finds this by argument type and shows the row's name instead of the bytes of the
// struct.
void PrintTo(const PartialDocument& script, std::ostream* out) { *out << script.name; }

class PartialDocumentTest : public ConfigFixture, public ::testing::WithParamInterface<PartialDocument> {};

// Keys absent from the document take the fallbacks, whatever the store held before.
TEST_P(PartialDocumentTest, PresentKeysAreReadAndAbsentOnesFallBack) {
    // No row expects 5 or 99, so a setting that the start left untouched fails the comparison.
    DataManager::SetShowAd(5);
    DataManager::SetDelayFullBanner(99.0f);
    ServeDocument(GetParam().document);
    StartApp();
    EXPECT_EQ(Settings::Read(), GetParam().expected);
    EXPECT_EQ(log->Count(Level::Error, ""), 0);
}

// The braces follow the field order of Settings: item, ad delay, banner delay, cross, ad.
// FractionalBannerDelay, for example, changes only the third value, from 30 to 45.5. A whole float
// such as 3.0 is accepted for an integer, and key names are case-sensitive, so "showad" leaves
// ShowAd at its fallback of 1.
INSTANTIATE_TEST_SUITE_P(
    Documents, PartialDocumentTest,
    ::testing::Values(PartialDocument{"Empty", "{}", kRemoteFallbacks},
                      PartialDocument{"ShowAdOff", R"({"ShowAd": 0})", {1, 0.5f, 30.0f, 0, 0}},
                      PartialDocument{"FractionalBannerDelay", R"({"DelayFullBanner": 45.5})", {1, 0.5f, 45.5f, 0, 1}},
                      PartialDocument{"ItemBarOff", R"({"show_item": 0})", {0, 0.5f, 30.0f, 0, 1}},
                      PartialDocument{"IntegerForAFloat", R"({"DelayAd": 2})", {1, 2.0f, 30.0f, 0, 1}},
                      PartialDocument{"WholeFloatForAnInteger", R"({"ShowCross": 3.0})", {1, 0.5f, 30.0f, 3, 1}},
                      // Integers are cut to their low 32 bits: 2^32 + 1 reads as 1.
                      PartialDocument{"WideInteger", R"({"ShowCross": 4294967297})", {1, 0.5f, 30.0f, 1, 1}},
                      PartialDocument{"OtherKeysIgnored", R"({"showad": 0, "extra": [1, 2]})", kRemoteFallbacks}),
    [](const auto& testInfo) { return testInfo.param.name; });

struct BadDocument {
    const char* name;
    const char* document;
    int errorLines;  // one for a rejected document, one per unreadable value
};
void PrintTo(const BadDocument& script, std::ostream* out) { *out << script.name; }

class BadDocumentTest : public ConfigFixture, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(BadDocumentTest, FallsBackAsIfTheKeysWereMissing) {
    ServeDocument(GetParam().document);
    StartApp();
    // Several of these documents carry ShowAd as 0 while its fallback is 1, so using any part of a
    // rejected one would fail here.
    EXPECT_EQ(Settings::Read(), kRemoteFallbacks);
    EXPECT_EQ(log->Count(Level::Error, ""), GetParam().errorLines);
}

// show_item is read twice, as an integer and as a string. The 0.5 in WrongTypes fails only the
// integer reading, which makes five errors with the other four keys; a null fails both readings,
// which makes six. 1e300 and -1e39 are valid JSON numbers but lie beyond the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadDocumentTest,
    ::testing::Values(BadDocument{"NotJson", R"({"ShowAd": 0,)", 1}, BadDocument{"Text", "ShowAd=0", 1},
                      BadDocument{"Array", R"([{"ShowAd": 0}])", 1}, BadDocument{"Number", "0", 1},
                      BadDocument{"String", R"("ShowAd")", 1}, BadDocument{"EmptyFile", "", 1},
                      BadDocument{"WrongTypes",
                                  R"({"show_item": 0.5, "DelayAd": "2", "DelayFullBanner": [45],
                                      "ShowCross": true, "ShowAd": "0"})",
                                  5},
                      BadDocument{"NullsAndObjects",
                                  R"({"show_item": null, "DelayAd": {"v": 1}, "DelayFullBanner": null,
                                      "ShowCross": {}, "ShowAd": null})",
                                  6},  // show_item's string reading fails too
                      BadDocument{"OutOfFloatRange", R"({"DelayAd": 1e300, "DelayFullBanner": -1e39})", 2}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(StartupTest, RejectedDocumentsAreNamedInTheErrorLine) {
    ServeDocument("[1, 2]");
    StartApp();
    EXPECT_EQ(log->Count(Level::Error, "the document is a JSON array, not an object"), 1);
    // A rejected document ends the fetch without an activation, although the fallbacks are still
    // written.
    EXPECT_EQ(log->Count(Level::Info, "Active"), 0);
}

// The game's own line reads "Fetch Completed" whatever the outcome: a failed fetch says so beside it.
TEST_F(StartupTest, AFailedFetchIsNamedBesideTheCompletedLine) {
    struct Case {
        const char* name;
        std::function<void()> serve;
        std::string reason;  // empty for a fetch that succeeds
    };
    const Case cases[] = {
        {"no URL", [] { Prefs::SetString("remote_config_url", ""); }, "no remote configuration URL is set"},
        {"missing file", [] { Prefs::SetString("remote_config_url", "file:///nonexistent/quellix/remote.json"); },
         "/nonexistent/quellix/remote.json"},
        {"not JSON", [&] { ServeDocument("not json"); }, "the document is not JSON"},
        {"success", [&] { ServeDocument(R"({"ShowAd": 0})"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        // The old capture is destroyed before the new one is built; a plain assignment would
        // construct the new one while the old one still existed.
        log.reset();  // the lines of this case alone
        log = std::make_unique<LogCapture>();
        c.serve();
        StartApp();
        std::vector<LogCapture::Line> lines = log->Lines();
        auto completed =
            std::find_if(lines.begin(), lines.end(), [](const auto& line) { return line.text == "Fetch Completed"; });
        ASSERT_NE(completed, lines.end());
        if (c.reason.empty()) {
            EXPECT_EQ(log->Count(Level::Warning, "Fetch failed"), 0);
            continue;
        }
        // The next line is dereferenced below, so its existence is checked first. The reason has
        // to follow immediately, not merely somewhere later in the log.
        ASSERT_NE(completed + 1, lines.end());
        EXPECT_EQ((completed + 1)->level, Level::Warning);
        EXPECT_TRUE((completed + 1)->text.starts_with("Fetch failed: ")) << (completed + 1)->text;
        EXPECT_NE((completed + 1)->text.find(c.reason), std::string::npos) << (completed + 1)->text;
    }
}

// A huge value is cut in its error line, which still names the key and says what happens.
TEST_F(StartupTest, AHugeValueIsCutInItsLogLine) {
    // The value is 900 * 1024 = 921600 characters long, yet the whole error line has to stay below
    // 400.
    ServeDocument(R"({"ShowAd": ")" + std::string(size_t{900} * 1024, 'x') + R"("})");
    StartApp();
    std::vector<std::string> errors = log->Texts(Level::Error);
    // Stops the test here if there is no line, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].size(), 400u);
    EXPECT_TRUE(errors[0].starts_with("Remote value \"ShowAd\" cannot be read as an integer: \"xxx")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(" bytes); the default applies")) << errors[0];
}

TEST_F(StartupTest, UnreadableValueNamesTheKey) {
    ServeDocument(R"({"ShowAd": "0"})");
    StartApp();
    // A quoted "0" is not converted to the integer 0, and a value this short appears in the line
    // uncut.
    EXPECT_EQ(log->Count(Level::Error, "Remote value \"ShowAd\" cannot be read as an integer: \"0\""), 1);
}

struct DependencyScript {
    const char* name;
    // Results in the order the checks receive them; `fixes` and `fetched` are what the start is
    // then expected to do.
    std::deque<DependencyStatus> checks;
    int fixes;
    bool fetched;
};
void PrintTo(const DependencyScript& script, std::ostream* out) { *out << script.name; }

class DependencyTest : public ConfigFixture, public ::testing::WithParamInterface<DependencyScript> {};

TEST_P(DependencyTest, FetchRunsOnlyWhenTheFinalCheckSucceeds) {
    const DependencyScript& script = GetParam();
    NewProcess(script.checks);
    StartApp();

    EXPECT_EQ(cloud->fixCalls, script.fixes);
    // One check comes first and one follows each fix. The exact count matters because
    // ScriptedCloud answers Available once its script has run out, so a further check in the
    // Unresolvable row would let the fetch go ahead.
    EXPECT_EQ(cloud->checkCalls, 1 + script.fixes);
    EXPECT_EQ(FetchesCompleted(), script.fetched ? 1 : 0);
    EXPECT_EQ(Settings::Read(), script.fetched ? kRemoteFallbacks : kFreshDefaults);
    if (!script.fetched) {
        // The line names the status of the last check, not of the first, which was
        // UnavailableOther. The name is fixed here, so another row without a fetch would also have
        // to end in UnavailableMissing.
        EXPECT_EQ(log->Count(Level::Error, "Could not resolve all cloud SDK dependencies: UnavailableMissing"), 1);
        EXPECT_EQ(log->Count(Level::Info, "Set Value"), 0);
    } else {
        EXPECT_EQ(DependencyErrors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DependencyTest,
    ::testing::Values(DependencyScript{"AvailableAtOnce", {DependencyStatus::Available}, 0, true},
                      DependencyScript{"FixedBeforeTheSecondCheck",
                                       {DependencyStatus::UnavailableUpdateRequired, DependencyStatus::Available},
                                       1,
                                       true},
                      DependencyScript{"Unresolvable",
                                       {DependencyStatus::UnavailableOther, DependencyStatus::UnavailableMissing},
                                       1,
                                       false}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(StartupTest, UnresolvableDependenciesLeaveEarlierSettingsAlone) {
    ServeDocument(R"({"ShowAd": 0})");
    // Each value set here differs from what a completed start would write: the first four from
    // their fallbacks, and ShowAd from the 0 in the document.
    DataManager::SetShowItem(0);
    DataManager::SetDelayAd(3.0f);
    DataManager::SetDelayFullBanner(45.5f);
    DataManager::SetShowCross(1);
    DataManager::SetShowAd(1);
    NewProcess({DependencyStatus::UnavailableDisabled, DependencyStatus::UnavailableDisabled});
    StartApp();
    EXPECT_EQ(Settings::Read(), (Settings{0, 3.0f, 45.5f, 1, 1}));
    EXPECT_EQ(log->Count(Level::Error, "UnavailableDisabled"), 1);
}

TEST_F(StartupTest, InitRunsOncePerProcess) {
    Context::Init();
    Context::Init();
    ASSERT_TRUE(RunUntil([&] { return FetchesCompleted() == 1; }));
    // The wait above ends at the first fetch; settling afterwards gives a second sequence the
    // chance to show itself before the counts are taken.
    Settle();
    EXPECT_EQ(cloud->checkCalls, 1);
    EXPECT_EQ(FetchesCompleted(), 1);
}

// The values activated at one start stay in force when the next start cannot fetch.
TEST_F(StartupTest, FailedFetchKeepsTheValuesOfTheLastGoodStart) {
    ServeDocument(R"({"ShowAd": 0, "DelayFullBanner": 45.5})");
    StartApp();
    ASSERT_EQ(DataManager::ShowAd(), 0);

    for (const char* url : {"file:///nonexistent/quellix/remote.json", ""}) {
        SCOPED_TRACE(url);
        NewProcess();
        Prefs::SetString("remote_config_url", url);
        // 7 is neither the fetched value nor the fallback, so reading 0 afterwards proves that
        // this start wrote ShowAd again from the values kept earlier.
        DataManager::SetShowAd(7);
        StartApp();
        EXPECT_EQ(DataManager::ShowAd(), 0);
        EXPECT_EQ(DataManager::DelayFullBanner(), 45.5f);
    }
    // The capture is not renewed between the passes, so the count covers both of them, and only
    // the pass with the file URL may add this line.
    EXPECT_EQ(log->Count(Level::Error,
                         "Fetching the remote configuration from file:///nonexistent/quellix/remote.json failed"),
              1);

    // A document that cannot be used counts as a failed fetch too.
    NewProcess();
    ServeDocument("not json");
    StartApp();
    // A start that dropped the kept values would have written the fallback of 1.
    EXPECT_EQ(DataManager::ShowAd(), 0);
}

TEST_F(StartupTest, DamagedStoredValuesAreIgnored) {
    // The closing brace is missing, so the stored text does not parse. Its ShowAd of 0 must not
    // get through, and the comparison expects the fallback of 1.
    WriteFile("remote-config.json", R"({"ShowAd": 0)");
    StartApp();
    EXPECT_EQ(Settings::Read(), kRemoteFallbacks);
    EXPECT_EQ(log->Count(Level::Error, "Ignoring the stored remote configuration " + dataDir + "/remote-config.json"),
              1);
}

TEST_F(StartupTest, ANewDocumentTakesEffectAtTheStartThatFetchesIt) {
    ServeDocument(R"({"ShowAd": 0})");
    StartApp();
    EXPECT_EQ(DataManager::ShowAd(), 0);
    NewProcess();
    ServeDocument(R"({"ShowAd": 1, "ShowCross": 1})");
    StartApp();
    // The 0 kept from the first start has to give way during this start, not at the one after it.
    // ShowCross was absent from the first document and so was written as 0 then.
    EXPECT_EQ(DataManager::ShowAd(), 1);
    EXPECT_EQ(DataManager::ShowCross(), 1);
}

}  // namespace

}  // namespace game
