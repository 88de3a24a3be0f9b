// The cloud stand-in's files in the data folder (the active remote configuration, the analytics lines)
// in every state a player's machine can leave them: the start never waits on them, what cannot be used
// is set aside or refused with one line, and a file that cannot be written is reported once per start.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/config/DataManager.h"
#include "tests/game/config/ConfigFixture.h"
#include "tests/support/HostileFiles.h"

namespace desktop {

using namespace game;
using namespace game::cloud;

namespace {

class CloudHostileFile : public ConfigFixture {
protected:
    void TearDown() override {
        hostile::RemoveFolder(dataDir);
        ConfigFixture::TearDown();
    }
    std::string StorePath() const { return dataDir + "/remote-config.json"; }
    std::string Stored() const {
        std::ifstream in(StorePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

class UnusableStoredConfig : public CloudHostileFile, public ::testing::WithParamInterface<hostile::Kind> {};

// The stored copy replaced by something that is no document: the start uses the fallbacks, sets the
// thing aside as it was with one line, and the next activation stores its values in a fresh copy.
TEST_P(UnusableStoredConfig, IsSetAsideAndTheNextActivationStoresAFreshCopy) {
    ASSERT_EQ(hostile::Place(GetParam(), StorePath()), "");
    platform::Prefs::SetString("remote_config_url", "");
    StartApp();
    EXPECT_EQ(DataManager::ShowAd(), 1);
    std::vector<std::string> aside = hostile::SetAside(StorePath());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(hostile::IsStill(GetParam(), aside.front()));
    EXPECT_EQ(log->Count(Level::Error, "Ignoring the stored remote configuration " + StorePath()), 1);
    EXPECT_EQ(log->Count(Level::Error, "set aside as " + aside.front()), 1);

    NewProcess();
    ServeDocument(R"({"ShowAd":0})");
    StartApp();
    EXPECT_EQ(Stored(), R"({"ShowAd":0})");
    EXPECT_EQ(log->Texts(Level::Error).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, UnusableStoredConfig,
                         ::testing::Values(hostile::Kind::Folder, hostile::Kind::Fifo, hostile::Kind::Device,
                                           hostile::Kind::Garbage),
                         [](const auto& testInfo) { return std::string(hostile::NameOf(testInfo.param)); });

// A FIFO left where the new copy is written first: the activation refuses it at once instead of waiting
// for a reader, says so in one line, and the copy of the earlier start stays.
TEST_F(CloudHostileFile, AFifoWhereTheNewCopyIsWrittenNeverHoldsTheStart) {
    ServeDocument(R"({"ShowAd":0})");
    StartApp();
    const std::string earlier = Stored();
    NewProcess();
    ASSERT_EQ(hostile::Place(hostile::Kind::Fifo, StorePath() + ".tmp"), "");
    ServeDocument(R"({"ShowAd":1})");
    const auto start = std::chrono::steady_clock::now();
    StartApp();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(log->Count(Level::Error, "Cannot write the active remote configuration"), 1);
    EXPECT_EQ(Stored(), earlier);
}

// A stored copy the system keeps from changing: it is read, the fetched values are active for this run,
// one line says they could not be kept, and the copy stays as it was, where it was.
TEST_F(CloudHostileFile, AStoredCopyThatCannotChangeIsReadAndKept) {
    ServeDocument(R"({"ShowAd":0})");
    StartApp();
    const std::string earlier = Stored();
    if (const std::string why = hostile::SetImmutable(StorePath(), true); !why.empty()) GTEST_SKIP() << why;
    NewProcess();
    ServeDocument(R"({"ShowAd":1,"ShowCross":1})");
    StartApp();
    EXPECT_EQ(DataManager::ShowCross(), 1);
    EXPECT_EQ(log->Texts(Level::Error).size(), 1u);
    EXPECT_EQ(log->Count(Level::Error, StorePath()), 1);
    hostile::SetImmutable(StorePath(), false);
    EXPECT_EQ(Stored(), earlier);
    EXPECT_TRUE(hostile::SetAside(StorePath()).empty());
}

// Something other than a regular file where the events go is set aside with one line, and the events
// of that start and the next go to a fresh file. A file no one may change costs the events, never the
// game: one line per start says why, however many events follow. No call waits on what is there.
TEST_F(CloudHostileFile, AnalyticsThatCannotBeAppendedAreSetAsideOrReportedOncePerStart) {
    const std::string path = dataDir + "/analytics.jsonl";
    const struct {
        const char* name;
        std::function<std::string()> make;
        bool setAside;
    } cases[] = {
        {"folder", [&] { return hostile::Place(hostile::Kind::Folder, path); }, true},
        {"fifo", [&] { return hostile::Place(hostile::Kind::Fifo, path); }, true},
        {"device", [&] { return hostile::Place(hostile::Kind::Device, path); }, true},
        {"immutable file",
         [&] {
             std::ofstream(path) << "{}\n";
             return hostile::SetImmutable(path, true);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hostile::RemoveFolder(dataDir);
        std::filesystem::create_directories(dataDir);
        if (const std::string why = c.make(); !why.empty()) GTEST_SKIP() << why;
        for (int start = 0; start < 2; ++start) {
            NewProcess();
            const int errors = log->Count(Level::Error, "analytics");
            const auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < 5; ++i) cloud::CloudSdk::Instance().LogEvent("SHOW_Sample_App_One");
            EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
            EXPECT_EQ(log->Count(Level::Error, "analytics"), errors + (c.setAside && start > 0 ? 0 : 1));
        }
        EXPECT_EQ(hostile::SetAside(path).size(), c.setAside ? 1u : 0u);
        hostile::SetImmutable(path, false);
        std::ifstream in(path);
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        EXPECT_EQ(lines, c.setAside ? 10 : 1);
    }
}

// Links out of the data folder where the new copy is written first and where it ends up: neither file
// they point at is ever written. A link at the copy's own place is replaced by the new copy; one at the
// place it is written first refuses that write with one line and is removed, so the next start stores it.
TEST_F(CloudHostileFile, ALinkWhereTheCopyGoesIsNeverWrittenThrough) {
    const std::string outside = dataDir + "-outside";
    const struct {
        const char* name;
        std::string link;
        bool storedAtOnce;
    } cases[] = {{"at the copy", StorePath(), true}, {"where it is written first", StorePath() + ".tmp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        std::ofstream(outside) << "kept";
        std::filesystem::remove(StorePath());
        std::filesystem::create_symlink(outside, c.link);
        ServeDocument(R"({"ShowAd":0})");
        StartApp();
        std::ifstream in(outside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(c.link)));
        if (!c.storedAtOnce) {
            EXPECT_EQ(log->Count(Level::Error, "Cannot write the active remote configuration"), 1);
            NewProcess();
            ServeDocument(R"({"ShowAd":0})");
            StartApp();
        }
        EXPECT_EQ(Stored(), R"({"ShowAd":0})");
    }
    std::filesystem::remove(outside);
}

}  // namespace

}  // namespace desktop
