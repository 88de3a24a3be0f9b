/*
 * Checks the list of pending reminders at two levels: the text built in the test process for a
 * fixed moment, and the output of the built program run on a data folder. The first compares the
 * whole text; the second, whose due times come from the real clock, checks only the heading and
 * the order of the lines.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/main/ReminderListing.h"
#include "desktop/notify/ReminderFile.h"
#include "tests/app/main/QuellixProcess.h"

namespace app {

using namespace game;

namespace {

using notify::Reminder;

Reminder Due(int32_t id, int64_t dueAt, std::string message) {
    Reminder r;
    r.id = id;
    r.dueAt = dueAt;
    r.message = std::move(message);
    return r;
}

TEST(ReminderListing, ListsEachReminderOnOneLineWithItsDueTimeAndDistance) {
    // The expected dates are UTC wall-clock times, so the zone is pinned and tzset makes the C
    // library reread it.
    setenv("TZ", "UTC", 1);
    tzset();
    const int64_t now = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
    // 6 h and 90 s after 08:00:00 is 14:01:30, shown as 6 h 1 min: the odd seconds are dropped.
    // The text keeps the order it is given, since id 7 stays ahead of id 12 although it is due
    // later. Line breaks and tabs come out escaped, which keeps a reminder on one line.
    const std::string text = ReminderListing::Text(
        {Due(7, now + int64_t{6} * 3600 + 90, "Hello my dear.\nLet's play"), Due(12, now - 300, "tab\there")}, now);
    EXPECT_EQ(text,
              "2 reminders pending:\n"
              "2027-01-15 14:01:30 (in 6 h 1 min)  id 7  Hello my dear.\\nLet's play\n"
              "2027-01-15 07:55:00 (0 h 5 min ago)  id 12  tab\\there\n");
    EXPECT_EQ(ReminderListing::Text({}, now), "No reminders pending.\n");
}

// quellix --reminders reads the folder of --data-dir and lists its reminders, earliest due first.
TEST(ReminderListing, TheCommandListsTheDataFoldersRemindersEarliestFirst) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("quellix-reminders-cli-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const QuellixProcess none = QuellixProcess::Run("--reminders --data-dir " + data.string());
    EXPECT_EQ(none.exitCode, 0) << none.errors;
    EXPECT_EQ(none.output, "No reminders pending.\n");

    const int64_t later = std::time(nullptr) + int64_t{48} * 3600;
    // The later reminder is handed over first, so the order expected below cannot simply be the
    // order given here.
    ASSERT_EQ(desktop::ReminderFile::Save(desktop::ReminderFile::PathIn(data.string()),
                                          {Due(2, later + 3600, "second"), Due(1, later, "first")}),
              "");
    const QuellixProcess two = QuellixProcess::Run("--reminders --data-dir " + data.string());
    EXPECT_EQ(two.exitCode, 0) << two.errors;
    EXPECT_EQ(two.output.rfind("2 reminders pending:\n", 0), 0u) << two.output;
    EXPECT_LT(two.output.find("id 1  first\n"), two.output.find("id 2  second\n")) << two.output;
    fs::remove_all(data);
}

}  // namespace

}  // namespace app
