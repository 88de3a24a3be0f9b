#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "desktop/cloud/DesktopCloud.h"
#include "game/config/cloud/ConfigValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/config/ConfigFixture.h"

using namespace platform;

namespace desktop {

using namespace game;
using namespace game::cloud;

using cloud::ConfigValue;

namespace {

struct Reading {
    const char* name;
    ConfigValue value;
    std::optional<int64_t> asInt64;
    std::optional<double> asDouble;
    std::optional<std::string> asString;
};

void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

class ConfigValueTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ConfigValueTest, ReadsOnlyWhatFitsTheType) {
    const Reading& r = GetParam();
    EXPECT_EQ(r.value.Int64Value(), r.asInt64);
    EXPECT_EQ(r.value.DoubleValue(), r.asDouble);
    EXPECT_EQ(r.value.StringValue(), r.asString);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(Values, ConfigValueTest,
                         ::testing::Values(Reading{"Integer", ConfigValue(int64_t{-7}), -7, -7.0, "-7"},
                                           Reading{"Fraction", ConfigValue(45.5), none, 45.5, "45.5"},
                                           Reading{"WholeFloat", ConfigValue(30.0), 30, 30.0, "30"},
                                           Reading{"TooBigForInt64", ConfigValue(9223372036854775808.0), none,
                                                   9223372036854775808.0, "9223372036854775808"},
                                           Reading{"LowestInt64", ConfigValue(-9223372036854775808.0), INT64_MIN,
                                                   -9223372036854775808.0, "-9223372036854775808"},
                                           Reading{"Boolean", ConfigValue(true), none, none, "true"},
                                           Reading{"NumericText", ConfigValue(std::string("3")), none, none, "3"},
                                           Reading{"Unreadable", ConfigValue(ConfigValue::Unreadable{"[1]"}), none,
                                                   none, none}),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Each continuation runs once, with the first outcome, where it asked to run.
TEST(CloudTaskTest, ContinuationsRunOnceOnTheThreadTheyAskFor) {
    MainThread::SetMainThreadToCurrent();
    std::vector<std::string> ran;
    cloud::CloudTask<int> task;
    task.ContinueWith([&](const auto& t) { ran.push_back("inline " + std::to_string(t.Result())); });
    task.ContinueWithOnMainThread([&](const auto& t) { ran.push_back("main " + std::to_string(t.Result())); });
    EXPECT_TRUE(ran.empty());

    task.Complete(4);
    task.Complete(5);
    task.Fail("too late");
    EXPECT_EQ(ran, std::vector<std::string>{"inline 4"});
    EXPECT_FALSE(task.IsFaulted());

    // Added after completion: the plain one runs at once, the main-thread one never inside this call.
    task.ContinueWith([&](const auto&) { ran.push_back("late inline"); });
    task.ContinueWithOnMainThread([&](const auto&) { ran.push_back("late main"); });
    EXPECT_EQ(ran.size(), 2u);
    while (MainThread::RunPending() > 0) {}
    EXPECT_EQ(ran, (std::vector<std::string>{"inline 4", "late inline", "main 4", "late main"}));

    auto failed = cloud::CloudTask<void>::Failed("offline");
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.Error(), "offline");
}

// A component the cloud work below belongs to.
class Listener : public platform::Component {};

class CloudOwnerTest : public ConfigFixture {};

// A continuation that belongs to a component runs only while the component exists: the fetch, the
// activation and the dependency check alike, whether the component went before or after the start.
TEST_F(CloudOwnerTest, ContinuationsOfAComponentThatIsGoneAreDropped) {
    ServeDocument(R"({"show_item": 3})");
    using Start = std::function<std::function<bool()>(const WeakRef<Object>& owner, std::function<void()> ran)>;
    const std::pair<const char*, Start> operations[] = {
        {"fetch",
         [](const WeakRef<Object>& owner, std::function<void()> ran) {
             auto task = cloud::CloudSdk::Instance().DefaultRemoteConfig().FetchAsync(std::chrono::seconds(0));
             task.ContinueWithOnMainThread(owner, [ran = std::move(ran)](const auto&) { ran(); });
             return std::function<bool()>([task] { return task.IsCompleted(); });
         }},
        {"activation",
         [](const WeakRef<Object>& owner, std::function<void()> ran) {
             auto task = cloud::CloudSdk::Instance().DefaultRemoteConfig().ActivateAsync();
             task.ContinueWithOnMainThread(owner, [ran = std::move(ran)](const auto&) { ran(); });
             return std::function<bool()>([task] { return task.IsCompleted(); });
         }},
        {"dependency check",
         [](const WeakRef<Object>& owner, std::function<void()> ran) {
             auto task = cloud::CloudSdk::Instance().CheckDependenciesAsync();
             task.ContinueWithOnMainThread(owner, [ran = std::move(ran)](const auto&) { ran(); });
             return std::function<bool()>([task] { return task.IsCompleted(); });
         }},
    };
    for (const auto& [name, start] : operations) {
        for (bool destroyOwner : {false, true}) {
            SCOPED_TRACE(std::string(name) + (destroyOwner ? ", owner destroyed" : ", owner alive"));
            Listener* owner = SceneObject::Create("Listener")->AddComponent<Listener>();
            int ran = 0;
            std::function<bool()> finished = start(owner, [&] { ++ran; });
            if (destroyOwner) Destroy(owner);
            ASSERT_TRUE(RunUntil(finished));
            Settle();
            EXPECT_EQ(ran, destroyOwner ? 0 : 1);
        }
    }
}

class AnalyticsTest : public ConfigFixture {
protected:
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(dataDir + "/analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAcrossStarts) {
    cloud::CloudSdk::Instance().LogEvent("SHOW_Sample_App_One");
    NewProcess();
    cloud::CloudSdk::Instance().LogEvent("CLICK_Sample_App_One");
    cloud::CloudSdk::Instance().LogEvent("SHOW_\"Quoted\"\napp");

    std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> events;
    for (auto& line : lines) {
        events.push_back(line.at("event"));
        EXPECT_GT(line.at("time_ms").get<int64_t>(), 1'600'000'000'000) << line;
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"SHOW_Sample_App_One", "CLICK_Sample_App_One", "SHOW_\"Quoted\"\napp"}));
}

// A hostile catalogue names its apps with up to a megabyte each, and the game logs an event at every
// display: each name is cut at a character boundary (and the event says how long it was), and the file
// rolls over to one old copy, so the two stay within their cap however long the flood goes on.
TEST_F(AnalyticsTest, AFloodOfLongNamesStaysWithinTheCap) {
    const std::string path = dataDir + "/analytics.jsonl";
    std::string name = "SHOW_";
    while (name.size() < size_t{1024} * 1024) name += "\xC3\xA9";  // é, two bytes: some cut falls inside one
    const std::string_view hostile(name);
    const uint64_t cap = DesktopAnalytics::kMaxFileBytes;
    const size_t events = size_t(3 * cap / DesktopAnalytics::kMaxNameBytes);  // past the cap more than once
    const auto within = [&](const std::string& file) {
        return !std::filesystem::exists(file) || std::filesystem::file_size(file) <= cap;
    };
    for (size_t i = 0; i < events; ++i) {
        cloud::CloudSdk::Instance().LogEvent(hostile.substr(0, name.size() - i % 2));
        if (i % 64 == 0) {
            ASSERT_TRUE(within(path) && within(path + ".1")) << "after " << i + 1 << " events";
        }
    }
    EXPECT_TRUE(within(path) && within(path + ".1"));
    EXPECT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_FALSE(lines.empty());
    for (const nlohmann::json& line : {lines.front(), lines.back()}) {
        const std::string event = line.at("event");
        EXPECT_LE(event.size(), DesktopAnalytics::kMaxNameBytes);
        EXPECT_GE(event.size(), DesktopAnalytics::kMaxNameBytes - 1);
        EXPECT_EQ(name.compare(0, event.size(), event), 0) << "not a whole-character start of the name: " << event;
        EXPECT_GE(line.at("event_bytes").get<size_t>(), name.size() - 1);
    }
    EXPECT_EQ(log->Count(Level::Error, "analytics"), 0);
}

// Something other than a regular file where the events go (a FIFO nobody reads, a folder) costs the
// event, never the game: the call returns at once with one error line.
TEST_F(AnalyticsTest, AnythingButARegularFileIsRefusedAtOnce) {
    const std::string path = dataDir + "/analytics.jsonl";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        std::filesystem::remove_all(path);
        ASSERT_EQ(fifo ? ::mkfifo(path.c_str(), 0644) : ::mkdir(path.c_str(), 0755), 0);
        const int errors = log->Count(Level::Error, "analytics");
        const auto start = std::chrono::steady_clock::now();
        cloud::CloudSdk::Instance().LogEvent("SHOW_Sample_App_One");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(log->Count(Level::Error, "analytics"), errors + 1);
    }
    std::filesystem::remove_all(path);
}

// Without an installed SDK the game talks to the desktop stand-in.
TEST(CloudSdkTest, DesktopStandInIsTheDefault) {
    cloud::CloudSdk* previous = cloud::CloudSdk::SetInstance(nullptr);
    EXPECT_NE(dynamic_cast<DesktopCloud*>(&cloud::CloudSdk::Instance()), nullptr);
    cloud::CloudSdk::SetInstance(previous);
}

}  // namespace

}  // namespace desktop
