#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/notify/DesktopNotifications.h"
#include "desktop/notify/DesktopNotifier.h"
#include "desktop/notify/ReminderFile.h"
#include "game/config/DataManager.h"
#include "game/messaging/MessageManager.h"
#include "platform/services/LogCapture.h"
#include "tests/game/gameflow/GameSceneFixture.h"

namespace game {

namespace {

using desktop::ReminderFile;
using notify::Reminder;
using platform::LogCapture;

constexpr int64_t kHour = 3600;
constexpr int64_t kFirstStart = 1'800'000'000;  // seconds since the epoch, on the test's wall clock

// The real game scene on a wall clock the test moves; the data folder's reminders are what the
// notification stand-in keeps.
class ReminderScene : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        SetClock();
    }
    void SetClock() {
        desktop::DesktopNotifications::clock = [this] { return now; };
    }
    // The app closed and opened again on the same folder, the clock moved on by `seconds`.
    void RestartAfter(int64_t seconds) {
        EndApp();
        StartApp();
        now += seconds;
        SetClock();
        Open();
    }
    std::string RemindersPath() const { return desktop::ReminderFile::PathIn(dataDir.string()); }
    std::vector<Reminder> Kept() const { return desktop::ReminderFile::Load(RemindersPath()); }
    // A reminder of an earlier run, already waiting in the folder before the scene opens.
    void KeepAnOldReminder() {
        Reminder old;
        old.id = 77;
        old.scheduledAt = now - kHour;
        old.dueAt = now + 2 * kHour;
        old.delayHours = 3;
        old.title = "old";
        old.message = "from the run before";
        ASSERT_EQ(desktop::ReminderFile::Save(RemindersPath(), {old}), "");
    }

    int64_t now = kFirstStart;
};

std::vector<int32_t> DelaysOf(const std::vector<Reminder>& reminders) {
    std::vector<int32_t> hours;
    hours.reserve(reminders.size());
    for (const Reminder& r : reminders) hours.push_back(r.delayHours);
    return hours;
}

struct Schedule {
    int32_t timeNoti;
    std::vector<int32_t> hours;  // the reminders' delays, earliest first
    friend void PrintTo(const Schedule& s, std::ostream* out) { *out << "TimeNoti " << s.timeNoti; }
};

class RemindersAtStart : public ReminderScene, public ::testing::WithParamInterface<Schedule> {};

// Whatever TimeNoti says, the reminders of the run before are gone; then one every TimeNoti hours up to
// 24, each due that many hours after the start and carrying one of the texts.
TEST_P(RemindersAtStart, ReplaceTheKeptOnesWithTheNextTwentyFourHours) {
    KeepAnOldReminder();
    DataManager::SetTimeNoti(GetParam().timeNoti);
    Open();
    const std::vector<Reminder> kept = Kept();
    EXPECT_EQ(DelaysOf(kept), GetParam().hours);
    const MessageManager::Table& texts = MessageManager::message();
    for (const Reminder& r : kept) {
        EXPECT_EQ(r.scheduledAt, kFirstStart);
        EXPECT_EQ(r.dueAt, kFirstStart + r.delayHours * kHour);
        EXPECT_EQ(r.title, "Quellix Mordu");
        EXPECT_NE(std::find(texts.begin(), texts.end(), r.message), texts.end()) << r.message;
    }
}

INSTANTIATE_TEST_SUITE_P(TimeNoti, RemindersAtStart,
                         ::testing::Values(Schedule{24, {24}}, Schedule{8, {8, 16, 24}}, Schedule{6, {6, 12, 18, 24}},
                                           Schedule{5, {5, 10, 15, 20}}, Schedule{13, {13}}, Schedule{0, {}},
                                           Schedule{25, {}}, Schedule{-6, {}}),
                         [](const auto& testInfo) {
                             const int32_t hours = testInfo.param.timeNoti;
                             return (hours < 0 ? "minus" : "") + std::to_string(hours < 0 ? -hours : hours);
                         });

TEST_F(ReminderScene, TwoStartsWithinAnHourLeaveOnlyTheSecondStartsReminders) {
    DataManager::SetTimeNoti(6);
    Open();
    ASSERT_EQ(Kept().size(), 4u);
    RestartAfter(int64_t{40} * 60);
    const std::vector<Reminder> kept = Kept();
    EXPECT_EQ(DelaysOf(kept), (std::vector<int32_t>{6, 12, 18, 24}));
    for (const Reminder& r : kept) EXPECT_EQ(r.scheduledAt, kFirstStart + int64_t{40} * 60);
}

}  // namespace

namespace {

// A stand-in for notify-send: writes the arguments it was given, each ended by a NUL, beside itself.
class FakeNotifySend {
public:
    explicit FakeNotifySend(const std::filesystem::path& folder) : script_(folder / "notify-send") {
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n";
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
        desktop::DesktopNotifier::program = script_.string();
    }
    // The arguments of its run; none if it did not run within a few seconds.
    std::vector<std::string> Arguments() const {
        const std::string file = script_.string() + ".args";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> words;
        for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
        return words;
    }

private:
    std::filesystem::path script_;
};

// The watch looks once a second of real time: a little more than that lets it look once.
void LetTheWatchLook(platform::HeadlessBackend& backend) { backend.AdvanceSeconds(1.1f); }

TEST_F(ReminderScene, ADueReminderIsLoggedShownOnTheDesktopAndNoLongerPending) {
    const FakeNotifySend notifySend(dataDir);
    LogCapture log;
    Open();
    ASSERT_EQ(Kept().size(), 1u);
    const Reminder reminder = Kept().front();

    now = reminder.dueAt - 1;
    LetTheWatchLook(*backend);
    EXPECT_EQ(Kept().size(), 1u) << "shown a second early";

    now = reminder.dueAt;
    LetTheWatchLook(*backend);
    EXPECT_EQ(notifySend.Arguments(), (std::vector<std::string>{"--app-name=Quellix Mordu", "--icon=com.quellix.mordu",
                                                                "--hint=string:sound-name:message-new-instant", "--",
                                                                "Quellix Mordu", reminder.message}));
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Reminder due: Quellix Mordu: " + reminder.message), 1);
}

// Without a notification program the reminder is still logged and taken off the list, so it is not
// tried again every second.
TEST_F(ReminderScene, WithoutANotificationProgramADueReminderIsLoggedAndDropped) {
    desktop::DesktopNotifier::program = (dataDir / "no-such-program").string();
    LogCapture log;
    Open();
    now += 24 * kHour;
    LetTheWatchLook(*backend);
    LetTheWatchLook(*backend);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Reminder due: Quellix Mordu"), 1);
    EXPECT_EQ(log.Count(LogCapture::Level::Warning, "Reminder not shown on the desktop"), 1);
}

// Whatever stands in the reminders' place, the game opens and deals: what cannot be read counts as no
// reminders, with an error line naming it, and the start's reminders are still kept where they can be.
struct HostileReminders {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* logged;
};
void PrintTo(const HostileReminders& h, std::ostream* os) { *os << h.what; }
class RemindersFileInTheWay : public ReminderScene, public ::testing::WithParamInterface<HostileReminders> {};

TEST_P(RemindersFileInTheWay, CountsAsNoneAndTheGamePlaysOn) {
    GetParam().make(RemindersPath());
    LogCapture log;
    Open();
    EXPECT_TRUE(AwaitDeal());
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "Reminders: " + RemindersPath() + GetParam().logged), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemindersFileInTheWay,
    ::testing::Values(
        HostileReminders{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                         " is not a regular file"},
        HostileReminders{"Garbage", [](const std::filesystem::path& p) { std::ofstream(p) << "\x01\xff{["; },
                         " is not a JSON array"},
        HostileReminders{"Empty", [](const std::filesystem::path& p) { std::ofstream{p}; }, " is not a JSON array"}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace

}  // namespace game
