// The reminders' file in every state a player's machine can leave it: the game starts and plays on,
// says so once, and keeps what the player had.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "desktop/notify/DesktopNotifications.h"
#include "desktop/notify/ReminderFile.h"
#include "platform/services/Application.h"
#include "platform/services/DataFile.h"
#include "platform/services/LogCapture.h"
#include "tests/platform/support/HeadlessFixture.h"
#include "tests/support/HostileFiles.h"

namespace desktop {

using namespace game;
using namespace game::notify;

namespace {

using game::notify::Reminder;

using platform::LogCapture;
using Level = LogCapture::Level;

constexpr int64_t kNow = 1'800'000'000;
constexpr const char* kOneReminder =
    R"([{"id": 9, "scheduled_at": 1800000000, "due_at": 1800010800, "delay_hours": 3, "title": "Quellix Mordu",
         "message": "a board is waiting", "ticker": "Ticker", "sound": true, "vibration": true, "light": true,
         "small_icon": "star", "small_icon_colour": [0, 0.5, 0, 1], "large_icon": "app_icon"}])";

Reminder Sample(int32_t id) {
    Reminder r;
    r.id = id;
    r.delayHours = 3;
    r.title = "Quellix Mordu";
    r.message = "a board is waiting";
    return r;
}

class ReminderHostileFile : public platform::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        folder = (std::filesystem::temp_directory_path() /
                  ("quellix-reminders-hostile-" + std::to_string(::getpid()) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
                     .string();
        hostile::RemoveFolder(folder);
        std::filesystem::create_directories(folder);
        platform::Application::SetPersistentDataPath(folder);
        DesktopNotifications::clock = [] { return kNow; };
        path = ReminderFile::PathIn(folder);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        hostile::RemoveFolder(folder);
    }
    // A start on the folder, then three reminders scheduled; how long the start took.
    std::chrono::steady_clock::duration StartAndSchedule() {
        const auto start = std::chrono::steady_clock::now();
        DesktopNotifications sdk;
        const auto started = std::chrono::steady_clock::now() - start;
        for (int32_t id = 1; id <= 3; ++id) sdk.ScheduleNotification(Sample(id));
        EXPECT_EQ(sdk.Pending().size(), 3u);
        return started;
    }
    std::string folder, path;
};

class UnusableReminderFile : public ReminderHostileFile, public ::testing::WithParamInterface<hostile::Kind> {};

// Whatever stands where the reminders go, the start never waits on it; it is set aside as it was, with
// one line, and the reminders of this run are saved in a fresh file beside it without a further line.
TEST_P(UnusableReminderFile, IsSetAsideOnceAndAFreshFileKeepsTheNewReminders) {
    ASSERT_EQ(hostile::Place(GetParam(), path), "");
    LogCapture log;
    EXPECT_LT(StartAndSchedule(), std::chrono::seconds(1));

    const std::vector<std::string> aside = hostile::SetAside(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(hostile::IsStill(GetParam(), aside.front()));
    EXPECT_EQ(ReminderFile::Load(path).size(), 3u);
    EXPECT_EQ(log.Count(Level::Error, "set aside"), 1);
    EXPECT_EQ(log.Count(Level::Error, "cannot"), 0) << ::testing::PrintToString(log.Texts(Level::Error));
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, UnusableReminderFile,
                         ::testing::Values(hostile::Kind::Folder, hostile::Kind::Fifo, hostile::Kind::Device,
                                           hostile::Kind::Garbage),
                         [](const auto& testInfo) { return std::string(hostile::NameOf(testInfo.param)); });

// A file or a folder the system lets no one change: the reminders it holds are read, the ones scheduled
// stay in memory, and one line says so however often the game saves; the file stays as it was, where it
// was. An unusable file in a folder that cannot change cannot be set aside either: it stays, with one line.
TEST_F(ReminderHostileFile, AFileThatCannotChangeIsReadKeptAndReportedOnce) {
    const struct {
        const char* name;
        bool usable;
        bool lockFolder;
    } cases[] = {{"immutable file", true, false},
                 {"immutable folder", true, true},
                 {"garbage in an immutable folder", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostile::RemoveFolder(folder);
        std::filesystem::create_directories(folder);
        if (c.usable)
            std::ofstream(path) << kOneReminder;
        else
            ASSERT_EQ(hostile::Place(hostile::Kind::Garbage, path), "");
        std::ifstream in(path, std::ios::binary);
        const std::string before((std::istreambuf_iterator<char>(in)), {});
        const std::string locked = c.lockFolder ? folder : path;
        if (const std::string why = hostile::SetImmutable(locked, true); !why.empty()) GTEST_SKIP() << why;

        LogCapture log;
        {
            DesktopNotifications sdk;
            EXPECT_EQ(sdk.Pending().size(), c.usable ? 1u : 0u);
            for (int32_t id = 1; id <= 3; ++id) sdk.ScheduleNotification(Sample(id));
            EXPECT_EQ(sdk.Pending().size(), c.usable ? 4u : 3u);
            sdk.CancelAllNotifications();
        }
        EXPECT_EQ(log.Count(Level::Error, "Reminders"), c.usable ? 1 : 2)
            << ::testing::PrintToString(log.Texts(Level::Error));
        hostile::SetImmutable(locked, false);
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), before);
        EXPECT_TRUE(hostile::SetAside(path).empty());
    }
}

// A read that fails for a reason that is not the file's content (a failing disk, a process or a system
// out of descriptors): the start plays on with no pending reminders and one line naming the system's
// error, and the file stays where it is, as it was.
TEST_F(ReminderHostileFile, AReadThatFailsKeepsTheFileAndNamesTheError) {
    const struct {
        platform::DataFile::Call call;
        int error;
    } failures[] = {{platform::DataFile::Call::Read, EIO},
                    {platform::DataFile::Call::Open, EMFILE},
                    {platform::DataFile::Call::Open, ENFILE}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(std::strerror(failure.error));
        std::ofstream(path) << kOneReminder;
        platform::DataFile::FailForTests(path, failure.call, failure.error);
        LogCapture log;
        {
            DesktopNotifications sdk;
            platform::DataFile::FailForTests({}, failure.call, 0);
            EXPECT_TRUE(sdk.Pending().empty());
            EXPECT_EQ(ReminderFile::Load(path).size(), 1u);
        }
        const std::vector<std::string> errors = log.Texts(Level::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::strerror(failure.error)), std::string::npos) << errors[0];
        EXPECT_TRUE(hostile::SetAside(path).empty());
    }
}

// A link in the reminders' place that points out of the data folder, at a file that is not there: the
// saves replace the link with the reminders' own file and never create the one it points at.
TEST_F(ReminderHostileFile, ALinkInTheFilesPlaceIsReplacedAndNeverWrittenThrough) {
    const std::string outside = folder + "-outside";
    std::filesystem::create_symlink(outside, path);
    StartAndSchedule();
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(ReminderFile::Load(path).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
}

}  // namespace

}  // namespace desktop
