// The whole game on a data folder where every file it reads or writes has been replaced by the same
// hostile thing: it starts, plays a game to its end and quits without waiting on any of them. The files
// the game writes and cannot use are set aside as they were; the ones it only reads stay where they are.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/main/QuellixProcess.h"
#include "tests/support/HostileFiles.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// What becomes of a hostile thing in a file's place.
enum class Fate {
    SetAside,  // the game reads and writes the file again: the thing is set aside as it was
    Stays,  // the game only reads the file: the thing stays where it is
    Either,  // the game only appends to it, when it has an event to log: set aside then, else untouched
};

struct DataFile {
    const char* name;
    Fate fate;
};

constexpr DataFile kFiles[] = {
    {"prefs.db", Fate::SetAside},
    {"prefs-8x8.db", Fate::SetAside},
    {"reminders.json", Fate::SetAside},
    {"remote-config.json", Fate::SetAside},
    {"analytics.jsonl", Fate::Either},
    {"ads-sandbox.json", Fate::Stays},
    {"promotion-catalogue.json", Fate::Stays},
};

class HostileDataFolder : public ::testing::TestWithParam<hostile::Kind> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quellix-hostile-folder-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { hostile::RemoveFolder(folder); }
    std::string folder;
};

int LineCount(const std::string& text) {
    std::istringstream in(text);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

TEST_P(HostileDataFolder, TheGamePlaysToTheEndAndKeepsEveryFileItFound) {
    for (const DataFile& file : kFiles)
        ASSERT_EQ(hostile::Place(GetParam(), folder + "/" + file.name), "") << file.name;
    ASSERT_EQ(hostile::Place(GetParam(), folder + "/.lock"), "");
    // `timeout` ends a game held by one of them, which then fails here instead of holding the suite.
    const QuellixProcess run =
        QuellixProcess::Run("--headless --data-dir " + folder + " --board 8 --autoplay 1 --seed 1 --bot random",
                            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60");
    ASSERT_NE(run.exitCode, 128 + SIGKILL) << "the game was held\n" << run.errors;
    EXPECT_EQ(LineCount(run.output), 2) << "one game and the summary\n" << run.errors;

    for (const DataFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const std::string path = folder + "/" + file.name;
        const std::vector<std::string> aside = hostile::SetAside(path);
        const bool setAside = file.fate == Fate::SetAside || (file.fate == Fate::Either && !aside.empty());
        if (setAside) {
            ASSERT_EQ(aside.size(), 1u) << run.errors;
            EXPECT_TRUE(hostile::IsStill(GetParam(), aside.front()));
        } else {
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(hostile::IsStill(GetParam(), path));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfEveryFile, HostileDataFolder,
                         ::testing::Values(hostile::Kind::Folder, hostile::Kind::Fifo, hostile::Kind::Device,
                                           hostile::Kind::Garbage),
                         [](const auto& testInfo) { return std::string(hostile::NameOf(testInfo.param)); });

// The data folder on a full disk: a small file system of the game's own (in a mount namespace of its
// own), filled before the game starts. The game plays its game in memory; each file it cannot write says
// so in one line for the whole start, and the files it found are left exactly as they were.
TEST(FullDataFolder, TheGamePlaysOnInMemoryAndEachFileSaysSoOncePerStart) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    char pattern[] = "/tmp/quellix-full-folder-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string work = pattern, data = work + "/data", kept = work + "/kept";
    fs::create_directories(data);
    fs::create_directories(kept);
    const std::string reminders = R"([{"id": 9, "scheduled_at": 1800000000, "due_at": 1800010800, "delay_hours": 3,
        "title": "Quellix Mordu", "message": "a board is waiting", "ticker": "Ticker", "sound": true,
        "vibration": true, "light": true, "small_icon": "star", "small_icon_colour": [0, 0.5, 0, 1],
        "large_icon": "app_icon"}])";
    std::ofstream(kept + "/reminders.json") << reminders;
    std::ofstream(kept + "/analytics.jsonl") << R"({"event":"SHOW_One","time_ms":1})"
                                             << "\n";
    // In the namespace: mount, put the files in, fill the disk, play, then copy out what is left.
    const std::string script = "mount -t tmpfs -o size=256k tmpfs " + data + " && cp " + kept + "/* " + data +
                               "/ && (dd if=/dev/zero of=" + data +
                               "/filler bs=4k 2>/dev/null; true) && "
                               "XDG_STATE_HOME=" +
                               work + "/state SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60 " +
                               std::string(QUELLIX_BINARY) + " --headless --data-dir " + data +
                               " --board 8 --autoplay 1 --seed 1 --bot random >" + work + "/out 2>" + work +
                               "/err; echo $? >" + work + "/code; ls -A " + data + " >" + work + "/names; cp " + data +
                               "/reminders.json " + data + "/analytics.jsonl " + work + "/";
    const int status = std::system(("unshare -m --propagation private sh -c '" + script + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the namespace could not be made: " << status;

    const std::string errors = QuellixProcess::Slurp(work + "/err");
    EXPECT_NE(std::stoi(QuellixProcess::Slurp(work + "/code")), 128 + SIGKILL) << "the game was held\n" << errors;
    EXPECT_EQ(LineCount(QuellixProcess::Slurp(work + "/out")), 2) << "one game and the summary\n" << errors;
    EXPECT_EQ(QuellixProcess::Slurp(work + "/names").find(".corrupt-"), std::string::npos);
    for (const char* name : {"reminders.json", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QuellixProcess::Slurp(work + "/" + name), QuellixProcess::Slurp(kept + "/" + name));
    }
    // The reminders are the player's: their line is on the terminal. Analytics is the system's: its line
    // is in the log file alone.
    const auto count = [](const std::string& text, const std::string& what) {
        int found = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(what) != std::string::npos) ++found;
        return found;
    };
    const std::string log = QuellixProcess::Slurp(work + "/state/quellix-mordu/quellix.log");
    EXPECT_EQ(count(errors, "[error] Reminders"), 1) << errors;
    EXPECT_EQ(count(log, "[error] Reminders"), 1) << log;
    EXPECT_EQ(count(errors, "analytics"), 0) << errors;
    EXPECT_LE(count(log, "[error] Cannot append to the analytics file"), 1) << log;
    fs::remove_all(work);
}

}  // namespace

}  // namespace app
