// The picture cache as a player's machine can leave it: a data folder under any name, a link at a cache
// file's name, a disk or a process that fails a read now and then, and a cached picture far larger than
// the game shows. A good picture is never set aside or fetched again, and a write never leaves the folder.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/promotion/AppPromotionController.h"
#include "game/promotion/PanelPromotion.h"
#include "platform/services/DataFile.h"
#include "tests/game/promotion/PromotionFixture.h"
#include "tests/support/HostileFiles.h"

using namespace platform;

namespace game {

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PromotionCacheFile : public ServedPromotionFixture {
protected:
    void SetUp() override {
        ServedPromotionFixture::SetUp();
        DataManager::SetShowCross(1);
        Catalogue() = {AppPromotionData("one", "One", "com.example.one", server.Url("/icon.png"),
                                        server.Url("/full.png"), "https://example.com/one", 1)};
    }
    void TearDown() override {
        DataFile::FailForTests({}, DataFile::Call::Open, 0);
        ServedPromotionFixture::TearDown();
    }
    // The button's or the panel's cache file under `folder`, holding `bytes`.
    static std::string Cache(const fs::path& folder, bool panel, const std::string& bytes) {
        const fs::path cached = folder / (panel ? "AppsPromotion" : "Apps") / "one.png";
        fs::create_directories(cached.parent_path());
        std::ofstream(cached, std::ios::binary) << bytes;
        return cached.string();
    }
    AppPromotionController* Show(bool panel) { return panel ? Make<PanelPromotion>() : Make<AppPromotionController>(); }
};

// The cached picture is what the display shows (its own colour, not the server's), read back with no
// request and nothing set aside, whatever characters a URL would give a meaning to the folder's name has.
class AnyDataFolderName : public PromotionCacheFile, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnyDataFolderName, ReadsTheCachedPictureBack) {
    const fs::path folder = dataDir / GetParam();
    fs::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel" : "button");
        const std::string cached = Cache(folder, panel, Png(panel ? 16 : 8, 50));
        AppPromotionController* controller = Show(panel);
        ASSERT_TRUE(FramesUntil([&] { return controller->icon.get()->texture != nullptr; }));
        EXPECT_EQ(controller->icon.get()->texture->PixelAt(0, 0) >> 24, 50u);
        EXPECT_EQ(server.Hits(panel ? "/full.png" : "/icon.png"), 0);
        EXPECT_TRUE(hostile::SetAside(cached).empty());
        EXPECT_TRUE(fs::is_regular_file(cached));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, AnyDataFolderName,
                         ::testing::Values("with space", "hash#mark", "percent%41", "question?mark", "caf\xc3\xa9",
                                           "all of #?%41 at once"));

// A link at the cache file's name that points out of the data folder, at a file that is not there yet:
// the download replaces the link with the cache file and never creates or writes the file it points at.
TEST_F(PromotionCacheFile, ADownloadReplacesALinkAtTheCacheFileAndNeverWritesThroughIt) {
    const fs::path outside = dataDir.string() + "-outside";
    fs::create_directories(outside);
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel" : "button");
        const fs::path cached = dataDir / (panel ? "AppsPromotion" : "Apps") / "one.png";
        const fs::path target = outside / (panel ? "full.png" : "icon.png");
        fs::create_directories(cached.parent_path());
        fs::create_symlink(target, cached);

        AppPromotionController* controller = Show(panel);
        ASSERT_TRUE(FramesUntil([&] { return controller->icon.get()->texture != nullptr; }));
        Settle();
        EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
        EXPECT_EQ(fs::symlink_status(cached).type(), fs::file_type::regular);
        EXPECT_EQ(Contents(cached), Png(panel ? 16 : 8, panel ? 100 : 200));
    }
    fs::remove_all(outside);
}

// A read that fails for a reason that is not the file's bytes: the good picture stays in the cache, is
// neither set aside nor downloaded again, one line names the system's error, and the next display,
// once the read succeeds, shows it from the cache.
TEST_F(PromotionCacheFile, AReadThatFailsKeepsTheCachedPictureAndNamesTheError) {
    const struct {
        DataFile::Call call;
        int error;
    } failures[] = {{DataFile::Call::Read, EIO}, {DataFile::Call::Open, EMFILE}, {DataFile::Call::Open, ENFILE}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(std::strerror(failure.error));
        const std::string picture = Png(8, 50);
        const std::string cached = Cache(dataDir, false, picture);
        DataFile::FailForTests(cached, failure.call, failure.error);
        const int lines = log->Count(Level::Error, std::strerror(failure.error));
        const int pictureLines = log->Count(Level::Error, "Promotion picture: " + cached);

        AppPromotionController* controller = Show(false);
        ASSERT_TRUE(FramesUntil([&] { return log->Count(Level::Error, std::strerror(failure.error)) > lines; }));
        Settle();
        EXPECT_EQ(log->Count(Level::Error, "Promotion picture: " + cached), pictureLines + 1);
        EXPECT_EQ(controller->icon.get()->texture, nullptr);
        EXPECT_EQ(Contents(cached), picture);
        EXPECT_TRUE(hostile::SetAside(cached).empty());
        EXPECT_EQ(server.Hits("/icon.png"), 0);

        DataFile::FailForTests({}, failure.call, 0);
        controller->gameObject()->SetActive(false);
        controller->gameObject()->SetActive(true);
        ASSERT_TRUE(FramesUntil([&] { return controller->icon.get()->texture != nullptr; }));
        EXPECT_EQ(server.Hits("/icon.png"), 0);
        Destroy(controller->gameObject());
    }
}

// An icon many times the size the button shows, a few kilobytes on disk: refused from its header with
// one line, never decoded or shown, and kept in the cache (its bytes are a picture) without a download.
TEST_F(PromotionCacheFile, ACachedIconFarLargerThanTheButtonIsRefusedWithOneLine) {
    const std::string cached = Cache(dataDir, false, Png(2048, 50));
    AppPromotionController* controller = Show(false);
    ASSERT_TRUE(FramesUntil([&] { return log->Count(Level::Error, cached) > 0; }));
    Settle();
    EXPECT_EQ(log->Count(Level::Error, cached), 1);
    EXPECT_EQ(log->Count(Level::Error, "2048 x 2048"), 1);
    EXPECT_EQ(controller->icon.get()->texture, nullptr);
    EXPECT_TRUE(fs::is_regular_file(cached));
    EXPECT_TRUE(hostile::SetAside(cached).empty());
    EXPECT_EQ(server.Hits("/icon.png"), 0);
}

}  // namespace

}  // namespace game
