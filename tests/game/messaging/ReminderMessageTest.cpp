/*
 * Follows a reminder from NotificationController::SendMessage to the file in the data folder, and
 * checks how that file reads back. SendMessage takes an index into the text table and a delay in
 * hours; the tests then load the saved list and compare its fields, order or size. The clock is
 * fixed, so due times can be compared exactly. The last test writes the file itself, whole and
 * damaged, to check what loading keeps and how many errors it logs.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/notify/DesktopNotifications.h"
#include "desktop/notify/ReminderFile.h"
#include "game/gameflow/ScoreManager.h"
#include "game/messaging/MessageManager.h"
#include "game/messaging/NotificationController.h"
#include "game/messaging/notify/NotificationSdk.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace game {

namespace {

using desktop::ReminderFile;
using notify::Reminder;
using platform::LogCapture;

// A clean runtime whose data folder is the test's own, on a fixed wall clock.
class ReminderMessages : public platform::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder =
            std::filesystem::temp_directory_path() / ("quellix-reminders-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run would bring its reminders into this test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::Application::SetPersistentDataPath(folder.string());
        desktop::DesktopNotifications::clock = [] { return kNow; };
    }
    void TearDown() override {
        // The runtime is taken down while its data folder still exists; the folder goes
        // afterwards.
        HeadlessFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Loads the file anew on each call, so the checks see what was really saved.
    std::vector<Reminder> Kept() const {
        return desktop::ReminderFile::Load(desktop::ReminderFile::PathIn(folder.string()));
    }

    // In seconds, like the due times: a delay of 7 hours adds 25200 and gives 1800025200.
    static constexpr int64_t kNow = 1'800'000'000;
    std::filesystem::path folder;
};

TEST_F(ReminderMessages, SendMessageSchedulesTheTextWithEveryFieldOfTheReminder) {
    // Stored before the message is sent, because the text takes in the best score when the table
    // is first used.
    platform::Prefs::SetInt(ScoreManager::BESTSCORE, 350);
    NotificationController::SendMessage(5, 7);
    const std::vector<Reminder> kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    const Reminder& r = kept.front();
    EXPECT_GE(r.id, 0);
    // The largest 32-bit value is itself excluded from the ids.
    EXPECT_LT(r.id, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(r.delayHours, 7);
    EXPECT_EQ(r.scheduledAt, kNow);
    EXPECT_EQ(r.dueAt, kNow + int64_t{7} * 3600);
    EXPECT_EQ(r.title, "Quellix Mordu");
    EXPECT_EQ(r.message, "Your Hi-Score is 350. Play and break it");
    EXPECT_EQ(r.ticker, "Ticker");
    EXPECT_TRUE(r.sound && r.vibration && r.light);
    EXPECT_EQ(r.smallIcon, "star");
    // Copied into a vector so that the four values are compared; comparing the array directly
    // would compare addresses.
    EXPECT_EQ((std::vector<float>(r.smallIconColour, r.smallIconColour + 4)), (std::vector<float>{0, 0.5f, 0, 1}));
    EXPECT_EQ(r.largeIcon, "app_icon");
}

// The table is built once: a best score reached later in the run does not change text 5.
TEST_F(ReminderMessages, TheBestScoreInTheTextIsTheOneOfTheTablesFirstUse) {
    platform::Prefs::SetInt(ScoreManager::BESTSCORE, 350);
    EXPECT_EQ(MessageManager::message()[5], "Your Hi-Score is 350. Play and break it");
    platform::Prefs::SetInt(ScoreManager::BESTSCORE, 900);
    EXPECT_EQ(MessageManager::message()[5], "Your Hi-Score is 350. Play and break it");
    EXPECT_EQ(MessageManager::message()[3], "Hello my dear \u2764. \nLet's play Quellix Mordu now!");
}

TEST_F(ReminderMessages, ATextIndexOutsideTheTableSchedulesNothing) {
    LogCapture log;
    // These are the nearest indices outside the table on either side, and each logs one error,
    // hence the count of 2.
    for (int32_t id : {-1, MessageManager::kCount}) NotificationController::SendMessage(id, 24);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "no reminder text"), 2);
}

TEST_F(ReminderMessages, CancelAllEmptiesTheKeptListAndScheduleKeepsItInDueOrder) {
    notify::NotificationSdk& facility = notify::NotificationSdk::Instance();
    // Sent out of order on purpose: 12, 3, 24 must come back as 3, 12, 24.
    for (int32_t hours : {12, 3, 24}) NotificationController::SendMessage(0, hours);
    std::vector<int32_t> delays;
    for (const Reminder& r : Kept()) delays.push_back(r.delayHours);
    EXPECT_EQ(delays, (std::vector<int32_t>{3, 12, 24}));
    facility.CancelAllNotifications();
    EXPECT_TRUE(Kept().empty());
}

// A file the game wrote reads back as it was; one damaged by hand costs only its damaged entries.
TEST_F(ReminderMessages, TheKeptFileReadsBackAndSkipsWhatItCannotRead) {
    Reminder r;
    r.id = 42;
    r.dueAt = 99;
    // The tab, the line breaks and the character outside ASCII have to survive being written as
    // JSON and read back.
    r.message = "tab\there, line\nthere, \u2B50";
    r.smallIconColour[1] = 0.5f;
    const std::string path = ReminderFile::PathIn(folder.string());
    // The same reminder is saved twice, which shows that entries with equal ids are not merged.
    ASSERT_EQ(ReminderFile::Save(path, {r, r}), "");
    EXPECT_EQ(ReminderFile::Load(path), (std::vector<Reminder>{r, r}));
    std::ifstream saved(path);
    const std::string goodEntries((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // Puts a bare number in front of the two good entries, giving "[5, {...}, {...}]": two are
    // kept and one error is logged.
    const std::string oneBadAmongGood = "[5, " + goodEntries.substr(goodEntries.find('[') + 1);

    struct Damaged {
        const char* text;
        size_t kept;
        int errors;
    };
    // Text that is not a JSON array costs one error for the whole file, while inside an array each
    // bad entry costs its own. An empty array is valid and logs nothing.
    for (const Damaged& d : {Damaged{"not json", 0, 1}, Damaged{"{\"id\": 1}", 0, 1}, Damaged{"[]", 0, 0},
                             Damaged{"[{\"id\": \"one\"}, 5]", 0, 2}, Damaged{oneBadAmongGood.c_str(), 2, 1}}) {
        // The temporary stream closes at the end of this statement, so the text is fully written
        // before the load.
        std::ofstream(path) << d.text;
        LogCapture log;
        EXPECT_EQ(desktop::ReminderFile::Load(path).size(), d.kept) << d.text;
        EXPECT_EQ(log.Count(LogCapture::Level::Error, "Reminders:"), d.errors) << d.text;
    }
    // A file that does not exist reads as an empty list.
    std::filesystem::remove(path);
    EXPECT_TRUE(desktop::ReminderFile::Load(path).empty());
}

}  // namespace

}  // namespace game
