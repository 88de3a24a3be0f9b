#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <unistd.h>

#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/FrameService.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/scene/WeakRef.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"
#include "tests/support/StderrTo.h"

using namespace platform;

namespace {

using support::StderrTo;

// Class-level state of the kind the game keeps, registered the way the game registers its own.
struct Tally {
    inline static int level = 3;
    inline static std::string title = "start";
    inline static WeakRef<SceneObject> current;
    inline static const RestoredOnReset classState{level, title, current};
};

class RuntimeResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        folder = std::filesystem::temp_directory_path() / ("quellix-reset-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);  // the default data folder, kept out of the home folder
    }
    void TearDown() override {
        Runtime::Reset();
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

struct CountingService : FrameService {
    int polls = 0;
    void PollInput() override { ++polls; }
};

std::vector<int> Draws() {
    std::vector<int> draws;
    draws.reserve(8);
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1'000'000));
    return draws;
}

// Every global service is disturbed, one Reset follows, and each is found as a fresh start has it (the
// disturbances leave each other alone, and so do the checks, in this order).
TEST_F(RuntimeResetTest, EveryServiceIsBackToItsStart) {
    const std::vector<int> drawsAfterReset = Draws();
    const std::string storeFile = (folder / "prefs.db").string();
    const std::string otherFolder = (folder / "override").string();
    CountingService service;
    int posted = 0;

    struct Case {
        const char* name;
        std::function<void()> disturb;
        std::function<bool()> atStart;
    };
    const Case cases[] = {
        {"templates",
         [] { Templates::Register("Popup/Confirm", [](SceneObject* p) { return SceneObject::Create("C", p); }); },
         [] { return !Templates::Has("Popup/Confirm"); }},
        {"preference store",
         [&] {
             Prefs::Open(storeFile);
             Prefs::SetInt("score", 7);
         },
         [&] {
             const bool empty = !Prefs::HasKey("score");
             Prefs::SetInt("after", 1);
             Prefs::CommitFrame();
             Prefs::Open(storeFile);  // the file kept what it had, and nothing written after the reset
             const bool fileUntouched = Prefs::GetInt("score") == 7 && !Prefs::HasKey("after");
             Prefs::Close();
             return empty && fileUntouched;
         }},
        {"canvas",
         [] {
             Canvas::SetSize({100.0f, 200.0f});
             Canvas::backgroundColor = Color::white;
         },
         [] { return Canvas::size() == Canvas::kDefaultSize && Canvas::backgroundColor == Color::black; }},
        {"quitting", [] { Application::Quit(); }, [] { return !Application::IsQuitting(); }},
        {"data folder override", [&] { Application::SetPersistentDataPath(otherFolder); },
         [&] { return Application::persistentDataPath() == (folder / "quellix-mordu").string(); }},
        {"frame rate", [] { Application::targetFrameRate = 30; }, [] { return Application::targetFrameRate == 60; }},
        {"input",
         [] {
             Input::SetKey(KeyCode::Space, true);
             Input::SetPointerButton(true);
         },
         [] { return !Input::GetKey(KeyCode::Space) && !Input::GetMouseButton(0); }},
        {"random", [] { Random::InitState(777); }, [&] { return Draws() == drawsAfterReset; }},
        {"main-thread work", [&] { MainThread::Post([&] { ++posted; }); },
         [&] { return MainThread::RunPending() == 0 && posted == 0; }},
        {"time",
         [] {
             Time::frameCount = 5;
             Time::timeAsDouble = Time::time = 2.5f;
         },
         [] { return Time::frameCount == 0 && Time::time == 0.0f && Time::timeAsDouble == 0.0; }},
        {"registered class state",
         [] {
             Tally::level = 9;
             Tally::title = "changed";
             Tally::current = SceneObject::Create("Current");
         },
         [] { return Tally::level == 3 && Tally::title == "start" && Tally::current.id() == 0; }},
        // Last: seeing which services are called takes a frame.
        {"frame services", [&] { Runtime::AddService(&service); },
         [&] {
             const int before = service.polls;
             Runtime::Frame(0.02f, 0.02f);
             return service.polls == before;
         }},
    };
    for (const Case& c : cases) c.disturb();
    Runtime::Reset();
    for (const Case& c : cases) EXPECT_TRUE(c.atStart()) << c.name;
}

TEST(RandomTest, SeededSequencesRepeat) {
    std::vector<int> first, second;
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    Random::InitState(1235);
    std::vector<int> other;
    other.reserve(50);
    for (int i = 0; i < 50; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperEndAndHitsEveryValueEvenly) {
    Random::InitState(7);
    std::map<int, int> counts;
    constexpr int kDraws = 70000;
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(-3, 4)];
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.begin()->first, -3);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (auto [value, count] : counts) EXPECT_NEAR(count, kDraws / 7.0, 500) << value;  // ~5 standard deviations

    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its lower end
    EXPECT_EQ(Random::Range(5, 2), 5);
    int low = Random::Range(INT32_MIN, INT32_MAX);  // the widest span does not overflow
    EXPECT_LT(low, INT32_MAX);
}

// A weighted choice over sums of scores may need more than an int; bounds that fit one draw as the int
// range does from the same state.
TEST(RandomTest, WideIntegerRangeDrawsAsTheIntOneAndReachesPastIt) {
    std::vector<int64_t> wide, narrow;
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) wide.push_back(Random::Range(int64_t{-3}, int64_t{1'000'000}));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) narrow.push_back(Random::Range(-3, 1'000'000));
    EXPECT_EQ(wide, narrow);

    constexpr int64_t kEnd = int64_t{3} << 32;
    int64_t lowest = kEnd, highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const int64_t v = Random::Range(int64_t{0}, kEnd);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, kEnd);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, kEnd / 100);
    EXPECT_GT(highest, kEnd - kEnd / 100);
    EXPECT_EQ(Random::Range(int64_t{5}, int64_t{5}), 5);
    EXPECT_LT(Random::Range(INT64_MIN, INT64_MAX), INT64_MAX);  // the widest span does not overflow
}

TEST(RandomTest, FloatRangeIsClosedAndCoversItsSpan) {
    Random::InitState(99);
    float lowest = 2.0f, highest = -2.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(LogTest, LinesReachAnInstalledSinkWithTheirLevel) {
    LogCapture log;
    Log::Info("debug line");
    Log::Warning("warning line");
    Log::Error("error line");
    std::vector<LogCapture::Line> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogCapture::Level::Info);
    EXPECT_EQ(lines[0].text, "debug line");
    EXPECT_EQ(lines[1].level, LogCapture::Level::Warning);
    EXPECT_EQ(lines[2].level, LogCapture::Level::Error);
    EXPECT_EQ(lines[2].text, "error line");
    {
        LogCapture inner;  // captures nest: the inner one takes the lines while it lives
        Log::Info("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("outer again");
    EXPECT_EQ(log.Lines().size(), 4u);
}

// What a plain-text sink is given: colour markup gone (the game's texts keep it for a rich console),
// every line bounded, the level kept.
TEST(LogTest, PlainSinksSeeTextWithoutMarkupAndBounded) {
    const std::string huge(size_t{900} * 1024, 'v');
    const size_t kept = Log::kMaxLineBytes;
    std::string accents = "a";
    while (accents.size() < kept + 10) accents += "\u00e9";  // two bytes each: the bound falls inside one
    struct Case {
        const char* name;
        std::string line;
        std::string seen;
    };
    const Case cases[] = {
        {"colour tags", "<color=green>Fetch Completed</color>", "Fetch Completed"},
        {"several colours", "<color=#ff0000ff>red</color> and <color=blue>blue</color>", "red and blue"},
        {"a closing tag alone", "</color>", ""},
        {"angle brackets that are no markup", "x < y > z, <b>bold</b>, <color=green",
         "x < y > z, <b>bold</b>, <color=green"},
        {"at the bound", std::string(kept, 'k'), std::string(kept, 'k')},
        {"a huge value", "value " + huge, "value " + huge.substr(0, kept - 6) + "\u2026 (921606 bytes)"},
        {"a cut between two bytes of a character", accents,
         accents.substr(0, kept - 1) + "\u2026 (" + std::to_string(accents.size()) + " bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Log::Warning(c.line);
        std::vector<LogCapture::Line> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogCapture::Level::Warning);
        EXPECT_EQ(lines[0].text, c.seen);
    }
    EXPECT_EQ(Log::Excerpt("short", 200), "short");
    EXPECT_EQ(Log::Excerpt(std::string(300, 'x'), 200), std::string(200, 'x') + "\u2026 (300 bytes)");
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogTest, TheConsoleShowsTheLineWithoutMarkup) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("quellix-console-" + std::to_string(getpid()))).string();
    {
        StderrTo console(file);
        auto previous = Log::SetSink(nullptr);  // the console
        Log::Error("<color=green>Fetch Completed</color>");
        Log::SetSink(previous);
    }
    std::string shown = Contents(file);
    std::filesystem::remove(file);
    EXPECT_NE(shown.find("Fetch Completed"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("color"), std::string::npos) << shown;
}

// A player's terminal shows the game's own warnings and errors, and none of the system's diagnostic
// lines whatever their level; QUELLIX_LOG=warning adds the diagnostic warnings and errors, info every line.
TEST(LogTest, TheConsoleShowsTheGamesWarningsAndErrorsUnlessAskedForMore) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("quellix-level-" + std::to_string(getpid()))).string();
    const struct {
        const char* wanted;  // QUELLIX_LOG, null: unset
        bool info, diagnostics;
    } cases[] = {{nullptr, false, false}, {"warning", false, true}, {"info", true, true}, {"nonsense", false, false}};
    constexpr auto kDiagnostic = Log::Channel::Diagnostic;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted ? c.wanted : "unset");
        if (c.wanted)
            setenv("QUELLIX_LOG", c.wanted, 1);
        else
            unsetenv("QUELLIX_LOG");
        {
            StderrTo console(file);
            auto previous = Log::SetSink(nullptr);
            Log::Info("an info line");
            Log::Warning("a warning line");
            Log::Error("an error line");
            Log::Info("a diagnostic info line", kDiagnostic);
            Log::Warning("a diagnostic warning line", kDiagnostic);
            Log::Error("a diagnostic error line", kDiagnostic);
            Log::SetSink(previous);
        }
        const std::string shown = Contents(file);
        EXPECT_EQ(shown.find("an info line") != std::string::npos, c.info) << shown;
        EXPECT_NE(shown.find("a warning line"), std::string::npos) << shown;
        EXPECT_NE(shown.find("an error line"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("a diagnostic info line") != std::string::npos, c.info) << shown;
        EXPECT_EQ(shown.find("a diagnostic warning line") != std::string::npos, c.diagnostics) << shown;
        EXPECT_EQ(shown.find("a diagnostic error line") != std::string::npos, c.diagnostics) << shown;
    }
    unsetenv("QUELLIX_LOG");
    std::filesystem::remove(file);
}

// Keeps the text of every line it gets.
struct TextSink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> texts;  // read once the sink is removed
    void sink_it_(const spdlog::details::log_msg& msg) override {
        texts.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

// The sinks beside the terminal (the log file, the autoplay run's check) get every line of both
// channels at their levels while the terminal shows its own choice; a sink in the terminal's place gets
// both channels too. A removed sink gets nothing more.
TEST(LogTest, SinksBesideTheTerminalGetEveryLineOfBothChannels) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("quellix-beside-" + std::to_string(getpid()))).string();
    unsetenv("QUELLIX_LOG");
    auto beside = std::make_shared<TextSink>();
    std::string shown;
    {
        StderrTo console(file);
        auto previous = Log::SetSink(nullptr);
        Log::AddSink(beside);
        Log::Info("Drop");
        Log::Error("Init Ads", Log::Channel::Diagnostic);
        Log::Warning("Preference store: a warning");
        Log::RemoveSink(beside);
        Log::Error("after removal", Log::Channel::Diagnostic);
        Log::SetSink(previous);
    }
    shown = Contents(file);
    std::filesystem::remove(file);
    EXPECT_EQ(beside->texts, (std::vector<std::string>{"Drop", "Init Ads", "Preference store: a warning"}));
    EXPECT_EQ(shown.find("Init Ads"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Preference store: a warning"), std::string::npos) << shown;

    LogCapture capture;
    Log::Error("Show Banner", Log::Channel::Diagnostic);
    EXPECT_EQ(capture.Count(LogCapture::Level::Error, "Show Banner"), 1);
}

// A line that cannot be written (console on a full disk, a log file there) is dropped without a word and
// without stopping the game; the lines after it are logged as usual.
TEST(LogTest, ALineThatCannotBeWrittenIsDropped) {
    const std::string console =
        (std::filesystem::temp_directory_path() / ("quellix-stderr-" + std::to_string(getpid()))).string();
    struct Case {
        const char* name;
        bool stderrOnFullDisk;
        std::function<std::shared_ptr<spdlog::sinks::sink>()> sink;
    };
    const Case cases[] = {
        {"console on a full disk", true, [] { return nullptr; }},
        {"log file on a full disk", false,
         [] { return std::make_shared<spdlog::sinks::basic_file_sink_mt>("/dev/full"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            StderrTo redirected(c.stderrOnFullDisk ? "/dev/full" : console);
            auto previous = Log::SetSink(c.sink());
            EXPECT_NO_THROW({
                for (int i = 0; i < 3; ++i) {
                    Log::Info("lost line");
                    Log::Error("lost error line");  // error lines are flushed at once
                }
            });
            Log::SetSink(previous);
        }
        EXPECT_EQ(Contents(console), "") << "the log said something about itself";
        LogCapture log;
        Log::Info("after");
        EXPECT_EQ(log.Texts(LogCapture::Level::Info), std::vector<std::string>{"after"});
    }
    std::filesystem::remove(console);
}

}  // namespace
