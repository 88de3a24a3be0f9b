// The whole game on a data folder where every file it reads or writes has been replaced by the same
// hostile thing: it starts, plays a game to its end and quits without waiting on any of them. The files
// the game writes and cannot use are set aside as they were; the ones it only reads stay where they are.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

#include "tests/app/QuellixProcess.h"
#include "tests/platform/HostileFiles.h"

namespace {

namespace fs = std::filesystem;

// What becomes of a hostile thing in a file's place.
enum class Fate {
    SetAside,  // the game reads and writes the file again: the thing is set aside as it was
    Stays,     // the game only reads the file: the thing stays where it is
    Either,    // the game only appends to it, when it has an event to log: set aside then, else untouched
};

struct DataFile {
    const char* name;
    Fate fate;
};

constexpr DataFile kFiles[] = {
    {"prefs.db", Fate::SetAside},          {"reminders.json", Fate::SetAside},
    {"remote-config.json", Fate::SetAside}, {"analytics.jsonl", Fate::Either},
    {"ads-sandbox.json", Fate::Stays},      {"promotion-catalogue.json", Fate::Stays},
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
    for (const DataFile& file : kFiles) ASSERT_EQ(hostile::Place(GetParam(), folder + "/" + file.name), "") << file.name;
    ASSERT_EQ(hostile::Place(GetParam(), folder + "/.lock"), "");
    // `timeout` ends a game held by one of them, which then fails here instead of holding the suite.
    const QuellixProcess run = QuellixProcess::Run(
        "--headless --data-dir " + folder + " --board 8 --autoplay 1 --seed 1 --bot random",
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
                         [](const auto& info) { return std::string(hostile::NameOf(info.param)); });

}  // namespace
