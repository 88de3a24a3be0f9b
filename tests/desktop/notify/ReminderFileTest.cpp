#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/notify/ReminderFile.h"

namespace desktop {

using namespace game;
using namespace game::notify;

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save after a kill: the temporary files that killed writers left beside the reminders are removed;
// a running writer's, and every other file, stay.
TEST(ReminderFileTest, ASaveRemovesTheTemporaryFilesOfWritersThatNoLongerRun) {
    const fs::path dir = fs::temp_directory_path() / ("quellix-reminder-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = ReminderFile::PathIn(dir.string());
    const std::string dead = std::to_string(EndedProcess()), alive = std::to_string(::getppid());
    const struct {
        std::string name;
        bool kept;
    } files[] = {
        {"reminders.json.new-" + dead + "-1", false},
        {"reminders.json.new-" + dead + "-12", false},
        {"reminders.json.new-" + alive + "-3", true},
        {"reminders.json.new-" + dead, true},
        {"reminders.json.new-x-1", true},
        {"reminders.json.new-99999999999999999999-1", true},
        {"remote-config.json.new-" + dead + "-1", true},
    };
    for (const auto& f : files) std::ofstream(dir / f.name) << "[]";

    ASSERT_EQ(ReminderFile::Save(path, {}), "");
    for (const auto& f : files) EXPECT_EQ(fs::exists(dir / f.name), f.kept) << f.name;
    EXPECT_TRUE(ReminderFile::Load(path).empty());
    fs::remove_all(dir);
}

// A reminders file its owner made read-only is never replaced, though its folder would let a rename
// through: the save says why and the file stays as it was. Run as an ordinary user, for whom modes count.
TEST(ReminderFileTest, AFileMadeReadOnlyIsNeverReplaced) {
    constexpr uid_t kNobody = 65534;
    char pattern[] = "/tmp/quellix-reminders-readonly-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern, path = ReminderFile::PathIn(folder);
    std::ofstream(path) << "[]\n";
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        ::_exit(ReminderFile::Save(path, {notify::Reminder{}}).find("cannot be changed") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[]\n");
    fs::remove_all(folder);
}

}  // namespace

}  // namespace desktop
