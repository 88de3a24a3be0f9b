// The promotion's files in the data folder in every state a player's machine can leave them: a cached
// picture the game cannot show is set aside and downloaded again at the app's next display; the
// catalogue, which the game only reads, stays where it is with one error line. Neither ever holds the game.
#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/promotion/AppPromotionController.h"
#include "game/promotion/PanelPromotion.h"
#include "game/promotion/PromotionCatalogue.h"
#include "tests/game/promotion/PromotionFixture.h"
#include "tests/support/HostileFiles.h"

using namespace platform;

namespace game {

namespace {

class PromotionHostileFolder : public ServedPromotionFixture {
protected:
    void TearDown() override {
        hostile::RemoveFolder(dataDir.string());
        PromotionFixture::TearDown();
    }
};

class PromotionHostileFile : public PromotionHostileFolder, public ::testing::WithParamInterface<hostile::Kind> {};

// The button's and the panel's cache file replaced by something that is no picture: the display shows
// nothing and makes no request, the thing is set aside as it was with one error line, and the app's next
// display downloads the picture into a fresh cache file and shows it.
TEST_P(PromotionHostileFile, CachedPictureThatCannotBeShownIsSetAsideAndDownloadedAtTheNextDisplay) {
    DataManager::SetShowCross(1);
    Catalogue() = {AppPromotionData("one", "One", "com.example.one", server.Url("/icon.png"), server.Url("/full.png"),
                                    "https://example.com/one", 1)};
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel" : "button");
        const std::string folder = (dataDir / (panel ? "AppsPromotion" : "Apps")).string();
        const std::string request = panel ? "/full.png" : "/icon.png";
        const std::string cached = folder + "/one.png";
        std::filesystem::create_directories(folder);
        ASSERT_EQ(hostile::Place(GetParam(), cached), "");
        const int errors = log->Count(Level::Error, "Promotion picture: " + cached);

        AppPromotionController* controller = panel ? Make<PanelPromotion>() : Make<AppPromotionController>();
        ASSERT_TRUE(FramesUntil([&] { return !hostile::SetAside(cached).empty(); }));
        Settle();
        EXPECT_EQ(controller->icon.get()->texture, nullptr);
        EXPECT_EQ(server.Hits(request), 0);
        const std::vector<std::string> aside = hostile::SetAside(cached);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(hostile::IsStill(GetParam(), aside.front()));
        EXPECT_EQ(log->Count(Level::Error, "Promotion picture: " + cached), errors + 1);

        controller->gameObject()->SetActive(false);
        controller->gameObject()->SetActive(true);
        ASSERT_TRUE(FramesUntil([&] { return controller->icon.get()->texture != nullptr; }));
        EXPECT_EQ(server.Hits(request), 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(cached));
        EXPECT_EQ(hostile::SetAside(cached).size(), 1u);
    }
}

// Cache folders the system keeps from changing: every display downloads and shows its picture, and the
// first failed write says so in one line for the whole start.
TEST_F(PromotionHostileFolder, ACacheThatCannotBeWrittenShowsEveryPictureAndSaysSoOnce) {
    DataManager::SetShowCross(1);
    Catalogue() = {AppPromotionData("one", "One", "com.example.one", server.Url("/icon.png"), server.Url("/full.png"),
                                    "https://example.com/one", 1)};
    for (const char* folder : {"Apps", "AppsPromotion"}) {
        std::filesystem::create_directories(dataDir / folder);
        if (const std::string why = hostile::SetImmutable((dataDir / folder).string(), true); !why.empty())
            GTEST_SKIP() << why;
    }
    for (int display = 1; display <= 2; ++display) {
        SCOPED_TRACE(display);
        AppPromotionController* button = Make<AppPromotionController>();
        PanelPromotion* panel = Make<PanelPromotion>();
        ASSERT_TRUE(FramesUntil([&] { return button->icon.get()->texture && panel->icon.get()->texture; }));
        EXPECT_EQ(server.Hits("/icon.png"), display);
        EXPECT_EQ(server.Hits("/full.png"), display);
        Destroy(button->gameObject());
        Destroy(panel->gameObject());
    }
    EXPECT_EQ(log->Count(Level::Error, "Promotion picture: cannot write"), 1);
}

// The catalogue in the data folder replaced by something that is no catalogue: loading it returns at
// once with one error line naming it, the shipped catalogue (empty) is used, and the thing stays put.
TEST_P(PromotionHostileFile, CatalogueThatCannotBeReadStaysWhereItIsWithOneLine) {
    const std::string path = (dataDir / PromotionCatalogue::kFileName).string();
    ASSERT_EQ(hostile::Place(GetParam(), path), "");
    const auto start = std::chrono::steady_clock::now();
    GetAppPromotion::Instance()->LoadCatalogue();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(Catalogue().empty());
    EXPECT_EQ(log->Count(Level::Error, path), 1);
    EXPECT_TRUE(hostile::IsStill(GetParam(), path));
    EXPECT_TRUE(hostile::SetAside(path).empty());
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, PromotionHostileFile,
                         ::testing::Values(hostile::Kind::Folder, hostile::Kind::Fifo, hostile::Kind::Device,
                                           hostile::Kind::Garbage),
                         [](const auto& testInfo) { return std::string(hostile::NameOf(testInfo.param)); });

}  // namespace

}  // namespace game
