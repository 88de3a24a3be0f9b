#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/messaging/notify/ReminderFile.h"

namespace {

namespace fs = std::filesystem;
using notify::ReminderFile;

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
        {"reminders.json.new-" + dead + "-1", false},  {"reminders.json.new-" + dead + "-12", false},
        {"reminders.json.new-" + alive + "-3", true},  {"reminders.json.new-" + dead, true},
        {"reminders.json.new-x-1", true},               {"reminders.json.new-99999999999999999999-1", true},
        {"remote-config.json.new-" + dead + "-1", true},
    };
    for (const auto& f : files) std::ofstream(dir / f.name) << "[]";

    ASSERT_EQ(ReminderFile::Save(path, {}), "");
    for (const auto& f : files) EXPECT_EQ(fs::exists(dir / f.name), f.kept) << f.name;
    EXPECT_TRUE(ReminderFile::Load(path).empty());
    fs::remove_all(dir);
}

}  // namespace
