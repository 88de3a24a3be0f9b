/*
 * Checks how a catalogue is parsed, how pictures are refused or cached on disk, which app is
 * chosen and when it rotates, and where the catalogue is loaded from. Catalogue() is the list the
 * components choose from, so tests fill it before calling Make. The scene tests fetch from a test
 * server that counts requests, which tells a picture read from disk from one downloaded again.
 * Downloads are awaited with FramesUntil, while the rotation and delay timers are stepped with
 * AdvanceSeconds to just before and just after their deadline.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "game/promotion/AppPromotionController.h"
#include "game/promotion/LoadAppController.h"
#include "game/promotion/PanelPromotion.h"
#include "game/promotion/PromotionCatalogue.h"
#include "platform/render/PictureHeader.h"
#include "platform/scene/Time.h"
#include "platform/services/Random.h"
#include "tests/game/promotion/PromotionFixture.h"

using namespace platform;

namespace game {

namespace {

// Builds one JSON entry that is valid apart from what the caller varies. `extra` follows a comma
// and closes the object, so it must not be empty, and `id` is pasted in unescaped, so a quote in
// it would break the JSON.
std::string Entry(const std::string& id, const std::string& extra = R"("score": 1)") {
    return R"({"id": ")" + id + R"(", "name": "App", "package": "p", "image": "i", "fullImage": "f", "link": "l", )" +
           extra + "}";
}

// A bad entry costs only itself: the document still parses, the list comes out shorter and one
// "skipped" line is logged. Ids are checked strictly because an id becomes a file name in the
// picture cache (Apps/one.png), where "../escape" would name a file outside the folder.
TEST(PromotionCatalogueTest, EntriesWithAFaultAreSkippedWithAnErrorLine) {
    const struct {
        std::string entry;
        bool kept;
    } cases[] = {
        {Entry("sample.one_2-b"), true},
        {Entry("a", R"("score": "3")"), false},
        {Entry("a", R"("score": 1.5)"), false},
        {R"({"id": "a", "name": "App", "package": "p", "image": "i", "fullImage": "f", "score": 1})", false},
        {R"({"id": 7, "name": "App", "package": "p", "image": "i", "fullImage": "f", "link": "l", "score": 1})", false},
        {Entry("../escape"), false},
        {Entry(".."), false},
        {Entry("."), false},
        {Entry("a/b"), false},
        {Entry(""), false},
        {Entry("a b"), false},
        {"[1]", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        LogCapture log;
        const auto apps = PromotionCatalogue::Parse(R"({"apps": [)" + c.entry + "]}", "test");
        ASSERT_TRUE(apps.has_value());
        EXPECT_EQ(apps->size(), c.kept ? 1u : 0u);
        EXPECT_EQ(log.Count(LogCapture::Level::Error, "skipped"), c.kept ? 0 : 1);
    }
}

// Here the whole document yields nothing, unlike a bad entry. An entry of [1] is merely skipped,
// but ten nested brackets inside the list are refused outright. The last text would be a valid
// empty list if it were not 12 bytes over kMaxBytes.
TEST(PromotionCatalogueTest, DocumentsOfAnotherFormAreRefused) {
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "{\"apps\": 3}", "{\"apps\": [" + std::string(10, '[') + std::string(10, ']') + "]}",
             "{\"apps\": [" + std::string(PromotionCatalogue::kMaxBytes, ' ') + "]}"}) {
        // Shortened because the last text is longer than kMaxBytes and would flood the trace.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(PromotionCatalogue::Parse(text, "test").has_value());
    }
    EXPECT_TRUE(PromotionCatalogue::Parse(PromotionCatalogue::kShipped, "shipped").has_value());
}

TEST(PromotionCatalogueTest, EventNamesReplaceSpaces) {
    const AppPromotionData app("one", "Sample App One", "p", "i", "f", "l", 1);
    EXPECT_EQ(app.ShowEvent(), "SHOW_Sample_App_One");
    EXPECT_EQ(app.ClickEvent(), "CLICK_Sample_App_One");
}

TEST(PictureHeaderTest, OversizedPicturesAreRefusedBeforeDecoding) {
    // A PNG header that claims 100000 x 10 pixels, with nothing after it.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                'I',  'H', 'D', 'R', 0,    1,    0x86, 0xa0, 0, 0, 0, 10};
    // The 24 bytes end right after the height, so Read has to manage with the signature and the
    // two sizes alone.
    const auto header = PictureHeader::Read(png.data(), png.size());
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 100000);
    LogCapture log;
    EXPECT_EQ(Texture::Decode(png.data(), png.size(), "huge"), nullptr);
    // A null texture proves little here, since there is no image data to decode either. The logged
    // line shows that the size check was what refused it.
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "on a side"), 1);
    const std::string text = "not a picture";
    EXPECT_FALSE(PictureHeader::Read(reinterpret_cast<const uint8_t*>(text.data()), text.size()).has_value());
}

// A file that can't be opened gives an empty vector, not an error, so callers assert that the
// result isn't empty. Binary mode keeps newline bytes from being translated on platforms that do
// so.
static std::vector<uint8_t> PictureFile(const std::string& name) {
    std::ifstream in(std::string(QUELLIX_TEST_DATA) + "/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PNG decoder's reader runs on past the end of the bytes; on this picture (a chunk longer than
// what is left) it never stops. A whole PNG still decodes, and JPEG bytes are left to their decoder.
TEST(PictureHeaderTest, PngWhoseChunksRunPastTheEndNeverReachesTheDecoder) {
    const std::vector<uint8_t> endless = PictureFile("png-chunk-past-end.png");
    const std::vector<uint8_t> whole = PictureFile("red-3x2.png");
    ASSERT_FALSE(endless.empty());
    ASSERT_FALSE(whole.empty());
    // IEND has no data, so its length, type and checksum make up the last 12 bytes. The assertion
    // above keeps end() - 12 from being formed on an empty vector.
    const std::vector<uint8_t> upToIend(whole.begin(), whole.end() - 12);
    const std::vector<uint8_t> jpegStart = {0xff, 0xd8, 0xff, 0xe0, 0, 16};
    const struct {
        const char* name;
        const std::vector<uint8_t>& bytes;
        bool cutShort;
    } cases[] = {{"endless", endless, true},
                 {"without IEND", upToIend, true},
                 {"whole", whole, false},
                 {"jpeg", jpegStart, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureHeader::IsCutShort(c.bytes.data(), c.bytes.size()), c.cutShort) << c.name;

    LogCapture log;
    EXPECT_EQ(Texture::Decode(endless.data(), endless.size(), "endless"), nullptr);
    // Tells a refusal by the chunk check from a failure inside the decoder, which would also give
    // null.
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "cut short"), 1);
    const auto texture = Texture::Decode(whole.data(), whole.size(), "whole");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
}

class PromotionTest : public ServedPromotionFixture {
protected:
    void SetUp() override {
        ServedPromotionFixture::SetUp();
        // This download succeeds but its bytes are no picture, unlike /gone.png, which is not
        // served here at all.
        server.Serve("/junk.png", "<html>not found</html>");
    }
    // Package and link are derived from the id, so a test can predict the link. The icon and the
    // full picture have separate paths, and their widths (8 and 16) show which of them a component
    // loaded.
    AppPromotionData App(const std::string& id, const std::string& name, int score,
                         const std::string& icon = "/icon.png") {
        return AppPromotionData(id, name, "com.example." + id, server.Url(icon), server.Url("/full.png"),
                                "https://example.com/" + id, score);
    }
    bool Revealed(AppPromotionController& c) { return c.button.get()->activeSelf(); }
};

TEST_F(PromotionTest, ButtonCachesItsIconAndReadsItBackWithoutARequest) {
    DataManager::SetShowCross(1);
    Catalogue() = {App("one", "Sample App One", 1)};
    AppPromotionController* button = Make<AppPromotionController>();
    ASSERT_TRUE(FramesUntil([&] { return Revealed(*button); }));
    EXPECT_EQ(button->icon.get()->texture->width(), 8);
    EXPECT_EQ(button->textName.get()->text, "Sample App One");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Apps" / "one.png"));
    EXPECT_EQ(server.Hits("/icon.png"), 1);

    PanelPromotion* panel = Make<PanelPromotion>();
    ASSERT_TRUE(FramesUntil([&] { return Revealed(*panel); }));
    EXPECT_EQ(panel->icon.get()->texture->width(), 16);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "AppsPromotion" / "one.png"));
    EXPECT_EQ(server.Hits("/full.png"), 1);

    button->gameObject()->SetActive(false);
    // Without this the wait below would end at once on the old texture and prove nothing about
    // reading the file back.
    button->icon.get()->texture = nullptr;
    button->gameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return button->icon.get()->texture != nullptr; }));
    EXPECT_EQ(button->icon.get()->texture->width(), 8);
    EXPECT_EQ(server.Hits("/icon.png"), 1);
    // One event for the button's first showing, one for the panel, and one for the button's second
    // showing, which counts although its icon came from disk.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"SHOW_Sample_App_One", "SHOW_Sample_App_One", "SHOW_Sample_App_One"}));
}

TEST_F(PromotionTest, FailedOrNonImageDownloadsLeaveThePictureUnsetAndNothingCached) {
    DataManager::SetShowCross(1);
    for (const std::string path : {"/gone.png", "/junk.png"}) {
        SCOPED_TRACE(path);
        Catalogue() = {App("bad", "Bad", 1, path)};
        AppPromotionController* button = Make<AppPromotionController>();
        // Waiting for the request first, then settling, gives the answer time to be handled.
        // Checking earlier would pass simply because nothing had arrived yet.
        ASSERT_TRUE(FramesUntil([&] { return server.Hits(path) == 1; }));
        Settle();
        EXPECT_FALSE(Revealed(*button));
        EXPECT_EQ(button->icon.get()->texture, nullptr);
        EXPECT_FALSE(std::filesystem::exists(dataDir / "Apps" / "bad.png"));
        Destroy(button->gameObject());
    }
}

TEST_F(PromotionTest, ShowCrossZeroKeepsTheButtonHiddenButNotThePanel) {
    DataManager::SetShowCross(0);
    Catalogue() = {App("one", "One", 1)};
    AppPromotionController* button = Make<AppPromotionController>();
    PanelPromotion* panel = Make<PanelPromotion>();
    // Waiting for the icon as well shows that the button stays hidden by the setting, not because
    // its picture is still loading.
    ASSERT_TRUE(FramesUntil([&] { return Revealed(*panel) && button->icon.get()->texture != nullptr; }));
    EXPECT_FALSE(Revealed(*button));
}

TEST_F(PromotionTest, EmptyCatalogueSetsNothingUp) {
    DataManager::SetShowCross(1);
    AppPromotionController* button = Make<AppPromotionController>();
    Settle();
    EXPECT_FALSE(Revealed(*button));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(button->appData.id, "");
}

TEST_F(PromotionTest, ScoresWeighTheChoiceOnShowing) {
    Catalogue() = {App("a", "A", 3), App("b", "B", 1), App("z", "Z", 0)};
    AppPromotionController* button = Make<AppPromotionController>();
    // Running sums of the scores. A draw from 0 to 2 falls to a and 3 falls to b; z adds nothing
    // to the sum before it, so no draw can reach it.
    EXPECT_EQ(button->scoreTotals, (std::vector<int64_t>{3, 4, 4}));
    int first = 0;
    constexpr int kShowings = 2000;
    for (int i = 0; i < kShowings; ++i) {
        button->gameObject()->SetActive(false);
        button->gameObject()->SetActive(true);
        EXPECT_NE(button->appData.id, "z");
        first += button->appData.id == "a";
    }
    // The expected share is 3 / 4. Over 2000 showings its standard deviation is about 0.01, so
    // 0.04 leaves roughly four deviations for chance.
    EXPECT_NEAR(double(first) / kShowings, 0.75, 0.04);
}

// The position a draw k of [0, sum of the scores) stands for: scores of 0 or less have no share.
int PositionOfDraw(const std::vector<int32_t>& scores, int64_t k) {
    for (size_t i = 0; i < scores.size(); ++i) {
        // With scores {3, 1, 0} and k = 3, the first step leaves 0, which is not below 0, and the
        // second leaves -1, so the answer is position 1.
        k -= std::max<int64_t>(scores[i], 0);
        if (k < 0) return int(i);
    }
    // Reached when k is not below the sum of the positive scores; -1 matches no app.
    return -1;
}

// From the same random state a showing picks what one ticket per point of score, drawn with the int
// range, picked; a sum past the int range draws with the wide one and reaches the apps beyond it.
TEST_F(PromotionTest, ChoiceOnShowingIsTheWeightedDrawWhateverTheScores) {
    constexpr int32_t kTop = INT32_MAX;
    const struct {
        const char* name;
        std::vector<int32_t> scores;
    } cases[] = {{"one app of the top score", {kTop}},
                 {"top scores adding past the int range", {kTop, 0, kTop, -5, kTop, 1}},
                 {"many apps adding past the int range", std::vector<int32_t>(1000, 3'000'000)},
                 {"ordinary scores", {3, 1, 0}},
                 {"ordinary scores with one below 0", {0, 2, -1, 5, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue().clear();
        int64_t total = 0;
        for (size_t i = 0; i < c.scores.size(); ++i) {
            // The id is the position in the list, so the id on display can be checked against the
            // expected index.
            Catalogue().push_back(App(std::to_string(i), "App", c.scores[i]));
            total += std::max<int32_t>(c.scores[i], 0);
        }
        AppPromotionController* button = Make<AppPromotionController>();
        bool beyondIntRange = false;
        for (uint64_t seed = 1; seed <= 50; ++seed) {
            Random::InitState(seed);
            // The overload matters, because both sides must draw the same way from the same state.
            // A sum of exactly INT32_MAX, as with one top score, still uses the int range; 1000
            // apps of 3,000,000 add up to 3,000,000,000 and need the wide one.
            const int64_t k = total <= INT32_MAX ? Random::Range(0, int(total)) : Random::Range(int64_t{0}, total);
            const int expected = PositionOfDraw(c.scores, k);
            beyondIntRange |= k > INT32_MAX;
            // The draw above advanced the generator, so the state is set again for the showing.
            // Any other random draw made before the choice during a showing would break this
            // match.
            Random::InitState(seed);
            button->gameObject()->SetActive(false);
            button->gameObject()->SetActive(true);
            ASSERT_EQ(button->currentDataIndex, expected) << "seed " << seed;
            EXPECT_EQ(button->appData.id, std::to_string(expected));
        }
        // Proves that the wide cases really landed past the int range at least once in 50 seeds;
        // with 3,000,000,000 points about 28% of draws do.
        EXPECT_EQ(beyondIntRange, total > INT32_MAX);
        Destroy(button->gameObject());
    }
}

TEST_F(PromotionTest, RotationAfterThirtySecondsMovesTheAppOnDisplayToTheEnd) {
    // Only a has a score, so the first choice is certain. Rotation then has to go to b or c
    // although both score 0, so it does not follow the weights.
    Catalogue() = {App("a", "A", 1), App("b", "B", 0), App("c", "C", 0)};
    AppPromotionController* button = Make<AppPromotionController>();
    ASSERT_EQ(button->appData.id, "a");
    backend->AdvanceSeconds(29.9f);
    EXPECT_EQ(button->appData.id, "a");
    backend->AdvanceSeconds(0.2f);
    EXPECT_TRUE(button->appData.id == "b" || button->appData.id == "c") << button->appData.id;
    ASSERT_EQ(Catalogue().size(), 3u);
    EXPECT_EQ(Catalogue().back().id, "a");
    // The wait starts over after a change, give or take the 0.1 s by which the second advance
    // passed the deadline.
    EXPECT_NEAR(button->timeOutApp, 30.0f, 0.1f);
}

TEST_F(PromotionTest, OneAppNeverRotates) {
    Catalogue() = {App("a", "A", 1)};
    AppPromotionController* button = Make<AppPromotionController>();
    // Long enough for two rotation periods; the single SHOW event below means the app was not
    // shown anew either.
    backend->AdvanceSeconds(65.0f);
    EXPECT_EQ(button->appData.id, "a");
    EXPECT_EQ(Events(), std::vector<std::string>{"SHOW_A"});
}

TEST_F(PromotionTest, ClickLogsAndOpensTheLink) {
    std::vector<std::string> opened;
    // The launcher holds a reference to the local `opened`, so it must be taken off before the
    // test returns. The checks in between are EXPECTs, which don't leave the test early and skip
    // that.
    Application::SetUrlLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Catalogue() = {App("one", "Sample App One", 1)};
    Make<PanelPromotion>()->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/one"});
    EXPECT_EQ(Events(), (std::vector<std::string>{"SHOW_Sample_App_One", "CLICK_Sample_App_One"}));
    Application::SetUrlLauncher(nullptr);
}

TEST_F(PromotionTest, LoadAppControllerShowsItsObjectOnceAfterItsDelay) {
    SceneObject* app = SceneObject::Create("App");
    app->SetActive(false);
    LoadAppController* load = SceneObject::Create("Load")->AddComponent<LoadAppController>();
    load->timeToShowAppPromotion = 20.0f;
    load->app = app;
    backend->AdvanceSeconds(19.9f);
    EXPECT_FALSE(app->activeSelf());
    backend->AdvanceSeconds(0.2f);
    EXPECT_TRUE(app->activeSelf());
    // Hidden by hand after the delay has fired, the object must stay hidden: the controller shows
    // it once and doesn't keep forcing it on.
    app->SetActive(false);
    backend->AdvanceSeconds(1.0f);
    EXPECT_FALSE(app->activeSelf());
}

TEST_F(PromotionTest, CatalogueComesFromTheUrlThenTheDataFolderThenTheShippedOne) {
    GetAppPromotion::Instance()->LoadCatalogue();
    EXPECT_TRUE(Catalogue().empty());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the catalogue is loaded.
    std::ofstream(dataDir / PromotionCatalogue::kFileName) << R"({"apps": [)" << Entry("local") << "]}";
    GetAppPromotion::Instance()->LoadCatalogue();
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].id, "local");
    server.Serve("/catalogue.json", R"({"apps": [)" + Entry("remote") + "]}");
    Prefs::SetString(PromotionCatalogue::kUrlPreference, server.Url("/catalogue.json"));
    GetAppPromotion::Instance()->LoadCatalogue();
    // A load from the url finishes in a later frame, whereas the loads above had their result as
    // soon as the call returned.
    EXPECT_TRUE(GetAppPromotion::IsLoading());
    ASSERT_TRUE(FramesUntil([] { return !GetAppPromotion::IsLoading(); }));
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].id, "remote");
    Prefs::SetString(PromotionCatalogue::kUrlPreference, server.Url("/missing.json"));
    GetAppPromotion::Instance()->LoadCatalogue();
    ASSERT_TRUE(FramesUntil([] { return !GetAppPromotion::IsLoading(); }));
    // After a failed download the data folder is used again, and the "remote" list from the
    // earlier load is not kept.
    EXPECT_EQ(Catalogue()[0].id, "local");
}

}  // namespace

}  // namespace game
