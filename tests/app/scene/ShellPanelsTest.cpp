/*
 * Drives the shell of the real game scene by name in the headless backend: a test opens the scene,
 * taps an object or presses the back key, lets time run, and then reads the result. Results are
 * read as screen pixels compared with freshly drawn sprites, as component state, and as stored
 * preferences. Preferences that the scene should start from have to be set before OpenGame,
 * because it loads the scene. The last test builds the panels alone in a small scene of its own,
 * to check their scale at the width limit.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "app/scene/GameSceneBuilder.h"
#include "game/common/SavedGameKeys.h"
#include "game/shell/HomeController.h"
#include "game/shell/NightOrDayImageController.h"
#include "game/shell/QuitController.h"
#include "game/shell/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/scene/ShellFixture.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

// Adds the back key and readers for visibility, text and pictures to the fixture. The readers look
// objects up again by name at each call, so they stay valid after a test has loaded the scene
// anew.
class ShellPanelsTest : public ShellFixture {
protected:
    // Escape stands for the back key. The 0.3 seconds let the dialog or the quit confirmation
    // finish its change; the quit test relies on this when it expects a scale of exactly 1
    // straight after the press.
    void PressBack() {
        backend->PressKey(KeyCode::Escape);
        backend->AdvanceSeconds(0.3f);
    }
    // Asks for activeInHierarchy, so an object under a hidden parent counts as hidden too. The
    // name must exist in the scene: Named records a failure for a miss but still returns null.
    static bool Shown(const std::string& name) { return Named(name)->activeInHierarchy(); }
    static std::string TextOf(const std::string& path) {
        Text* text = Get<Text>(path);
        return text != nullptr ? text->text : "<none>";
    }
    // A picture's pixel at an offset from its object's centre, as the screen shows it and as drawn.
    void ExpectShows(const std::string& name, Vector2 offset, const Sprite& sprite) {
        // One canvas unit is one pixel here, so the same offset from the centre means the same
        // place on the screen and in the sprite.
        const Vector2 centre = Where(name), spot = centre + offset;
        const uint32_t shown = Pixel(spot), drawn = SpritePixel(sprite, centre, spot);
        EXPECT_TRUE(Near(shown, drawn)) << name << ": shows " << std::hex << shown << ", drawn " << drawn;
    }
};

// Both dialogs have a Plate, and a search by bare name returns the first one found. These paths
// start at the panel, so that each test reaches its own dialog's parts.
constexpr const char* kRankingPlate = "RankingPanel/Fit/Plate";
constexpr const char* kSettingsPlate = "SettingsPanel/Fit/Plate";

TEST_F(ShellPanelsTest, HomePanelShowsTheThemesPicturesAroundTheBoard) {
    // 0 is day and 1 is night. OpenGame stores the value before it loads the scene, so each round
    // checks a scene built in that theme, not one switched afterwards.
    for (const int night : {0, 1}) {
        SCOPED_TRACE(night);
        OpenGame(night);
        const bool dark = night == 1;
        Shot(dark ? "home-night.png" : "home-day.png");
        // The size comes from the live image, so the expected plate is drawn with the same
        // dimensions. The plate behind the buttons is compared with a picture of this size as
        // well.
        const Vector2 plate = Get<Image>("TitlePlate")->size;
        ExpectShows("TitlePlate", {0.0f, 110.0f}, SpriteFactory::HomePlate(int(plate.x), int(plate.y), dark));
        ExpectShows("PnButtonHome", {-300.0f, 0.0f}, SpriteFactory::HomePlate(int(plate.x), int(plate.y), dark));
        // The sample lies off the middle, near the edge: 36 units from the centre of an 88 unit
        // button, whose half is 44, leaves 8 to spare. The samples on Play and Ranking are placed
        // in the same way.
        ExpectShows("ThemeButton", {0.0f, -36.0f},
                    SpriteFactory::RoundButton(dark ? Icon::Moon : Icon::Sun, 88,
                                               SpriteFactory::AccentColor(dark ? Accent::Night : Accent::Day, dark)));
        ExpectShows("Play", {140.0f, 0.0f},
                    SpriteFactory::PillButton(360, 118, SpriteFactory::AccentColor(Accent::Play, dark)));
        ExpectShows("Ranking", {0.0f, -42.0f},
                    SpriteFactory::RoundButton(Icon::Trophy, 104, SpriteFactory::AccentColor(Accent::Ranking, dark)));
        // The accent is asked for with false in both rounds: the sound button keeps the same
        // colour by day and by night.
        ExpectShows("SoundButton", {0.0f, -36.0f},
                    SpriteFactory::RoundButton(Icon::Speaker, 88, SpriteFactory::AccentColor(Accent::SoundOn, false)));
        EXPECT_EQ(Get<Text>("TitleHolder/Title")->color,
                  dark ? NightOrDayImageController::kNightTitle : NightOrDayImageController::kDayTitle);
        // The board stays in sight between the plates: an empty cell shows the theme's empty cell.
        const float side = GameSceneBuilder::CellSide(Canvas::size(), 10);
        // The cell's place is computed with the scene builder's own functions from the current
        // canvas size, so the test follows the layout instead of fixing coordinates.
        const Vector2 cell = GameSceneBuilder::CellCentre(4, 4, 10, side);
        const Sprite empty = dark ? SpriteFactory::NightCell() : SpriteFactory::DayCell();
        // The low byte of a pixel is its alpha. It is set to 0xff because the screen's pixel is
        // opaque whatever the alpha of the cell's texture.
        EXPECT_TRUE(Near(Pixel(cell), empty.texture()->PixelAt(32, 32) | 0xffu, 10));
    }
}

TEST_F(ShellPanelsTest, RankingDialogListsTheStoredScoresOverTheDimmedGame) {
    // Entries are score@date, separated by semicolons. Three of them fill rows 1 to 3, which
    // leaves row 4 with a dash.
    Prefs::SetString("Ranking", "2480@2026-12-24;1312@2026-12-20;77@2025-01-31");
    Prefs::SetInt("TheFirstTimeScore", 1);  // not a first start, which would begin from a best score of 0
    Prefs::SetInt("BestScore", 2480);
    OpenGame();
    EXPECT_EQ(TextOf("TitlePlate/BestScore"), "Best score: 2480");
    // The spot and its colour are taken before the dialog opens, as the reference for the dimming
    // measured below.
    const Vector2 homeSpot = Where("TitlePlate") + Vector2(0.0f, 110.0f);
    const uint32_t undimmed = Pixel(homeSpot);
    EXPECT_FALSE(Shown("RankingPanel"));

    Tap("Ranking");
    Shot("ranking.png");
    ASSERT_TRUE(Shown("RankingPanel"));
    const std::string rows = std::string(kRankingPlate) + "/Row";
    EXPECT_EQ(TextOf(rows + "1/Score"), "2480");
    EXPECT_EQ(TextOf(rows + "1/Date"), "2026-12-24");
    EXPECT_EQ(TextOf(rows + "2/Score"), "1312");
    EXPECT_EQ(TextOf(rows + "3/Score"), "77");
    EXPECT_EQ(TextOf(rows + "3/Date"), "2025-01-31");
    EXPECT_EQ(TextOf(rows + "4/Score"), "-");
    EXPECT_EQ(TextOf(rows + "10/Place"), "10.");
    // activeSelf reads the hint's own flag, so the answer does not depend on whether the dialog
    // around it is shown.
    EXPECT_FALSE(Named(std::string(kRankingPlate) + "/EmptyHint")->activeSelf());
    // The plate's margin beside the rows, and the home panel dimmed around the dialog.
    ExpectShows(kRankingPlate, {-285.0f, 0.0f}, SpriteFactory::DialogPlate(600, 880, false));
    const uint32_t dimmed = Pixel(homeSpot);
    // Shifts 8, 16 and 24 pick the three colour channels and leave out the alpha in the low byte.
    // Each must fall to 45 percent: a channel of 200 becomes 90, and 87 to 93 is accepted.
    for (int shift = 8; shift < 32; shift += 8)
        EXPECT_NEAR(int(dimmed >> shift & 0xff), int(static_cast<float>(undimmed >> shift & 0xff) * 0.45f), 3) << shift;

    // The dim takes the presses meant for what it covers.
    Tap("Settings");
    EXPECT_FALSE(Shown("SettingsPanel"));

    Tap(std::string(kRankingPlate) + "/Close");
    EXPECT_FALSE(Shown("RankingPanel"));
    EXPECT_TRUE(Shown("HomePanel"));
}

TEST_F(ShellPanelsTest, RankingDialogSaysSoWhileNothingIsRanked) {
    // This test stores no ranking, so the hint must be switched on while the rows are still there
    // with dashes.
    OpenGame();
    Tap("Ranking");
    EXPECT_TRUE(Named(std::string(kRankingPlate) + "/EmptyHint")->activeSelf());
    EXPECT_EQ(TextOf(std::string(kRankingPlate) + "/Row1/Score"), "-");
}

TEST_F(ShellPanelsTest, SettingsDialogSwitchesSoundAndThemeEverywhere) {
    OpenGame();
    Tap("Settings");
    Shot("settings.png");
    ASSERT_TRUE(Shown("SettingsPanel"));
    ExpectShows(kSettingsPlate, {-280.0f, -200.0f}, SpriteFactory::DialogPlate(600, 720, false));
    SoundController* sound = SoundController::SoundControlerIns.get();
    ASSERT_NE(sound, nullptr);
    AudioSource* homeAudio = Named("HomePanel")->GetComponent<AudioSource>();
    // The stored value means "off": the first tap writes 1 and mutes, the second writes 0 and
    // brings the sound back. Each tap must reach the switch in the dialog, the button on the home
    // panel and the panel's audio source alike. The default of -1 makes a key that was never
    // written fail.
    for (const int off : {1, 0}) {
        SCOPED_TRACE(off);
        Tap("SoundSwitch");
        EXPECT_EQ(Prefs::GetInt("Sound", -1), off);
        const Sprite& shown = off == 1 ? sound->OffSp : sound->OnSp;
        EXPECT_EQ(Get<Image>("SoundSwitch")->sprite, shown);
        EXPECT_EQ(Get<Image>("SoundButton")->sprite, shown);
        EXPECT_EQ(homeAudio->mute, off == 1);
    }

    // The dialog is still open here, so its own plate has to change along with the title, the
    // backdrop and the header text behind it.
    Tap("ThemeSwitch");
    Shot("settings-night.png");
    EXPECT_EQ(Prefs::GetInt(SavedGameKeys::kTheme, -1), 1);
    ExpectShows(kSettingsPlate, {-280.0f, -200.0f}, SpriteFactory::DialogPlate(600, 720, true));
    EXPECT_EQ(Get<Text>("TitleHolder/Title")->color, NightOrDayImageController::kNightTitle);
    EXPECT_EQ(Get<Image>("Background")->sprite.name(), "backdrop_night");
    EXPECT_EQ(Get<Text>("BestText")->color, SpriteFactory::HeaderText(true));
}

TEST_F(ShellPanelsTest, ThemeButtonSwapsEveryListedPictureAndBack) {
    OpenGame();
    NightOrDayImageController* theme = Get<NightOrDayImageController>("NightOrDay");
    ASSERT_NE(theme, nullptr);
    // A set of names is enough for the check below; objects that share a name, such as the
    // dialogs' plates, count once.
    std::set<std::string> listed;
    for (const auto& entry : theme->NightDayList) listed.insert(entry.gameObjectNightDay->name);
    for (const char* name :
         {"Background", "Frame", "TitlePlate", "PnButtonHome", "Play", "Ranking", "Rating", "Settings", "ThemeButton",
          "ThemeSwitch", "Plate", "Close", "ExitPanel", "Yes", "No", "RateLink"})
        EXPECT_TRUE(listed.count(name)) << name << " has no night picture";
    // The game opened by day, so the first tap leads to night and the second back to day.
    for (const int night : {1, 0}) {
        Tap("ThemeButton");
        EXPECT_EQ(Prefs::GetInt(SavedGameKeys::kTheme, -1), night);
        // The list also holds parts of dialogs that are closed at this moment, so the switch must
        // reach inactive objects too.
        for (const auto& entry : theme->NightDayList)
            EXPECT_EQ(entry.gameObjectNightDay->GetComponent<Image>()->sprite, night == 1 ? entry.nightIm : entry.DayIm)
                << entry.gameObjectNightDay->name;
    }
}

TEST_F(ShellPanelsTest, LinksOpenTheirPages) {
    std::vector<std::string> opened;
    // Records each address instead of handing it to the system. It is installed before the first
    // tap, and the exact comparison at the end checks order and number as well.
    Application::SetUrlLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    OpenGame();
    Tap("Rating");
    // The three links sit in the settings dialog, which must be open for the taps to reach them.
    Tap("Settings");
    for (const char* link : {"RateLink", "MoreGamesLink", "PrivacyLink"}) Tap(link);
    // The Rating button and the RateLink both lead to the store page, so this address is expected
    // twice.
    const std::string store = std::string("market://details?id=") + Application::identifier;
    EXPECT_EQ(opened, (std::vector<std::string>{store, store, SoundController::kDefaultDeveloperUrl,
                                                SoundController::kDefaultPrivacyUrl}));
}

TEST_F(ShellPanelsTest, PlayShrinksWhilePressedAndHidesTheHomePanelOnRelease) {
    OpenGame();
    const Vector2 play = Where("Play");
    // Press and release are sent apart, since Tap would pass over the state in between: the button
    // at 0.8 of its size with the panel still shown.
    backend->PointerDown(play);
    backend->AdvanceSeconds(0.1f);
    EXPECT_NEAR(Named("Play")->localScale.x, 0.8f, 1e-4f);
    EXPECT_TRUE(Shown("HomePanel"));
    backend->PointerUp(play);
    backend->AdvanceSeconds(0.1f);
    EXPECT_FALSE(Shown("HomePanel"));
}

// One reader of the back key: an open dialog takes the press, and only the next one asks to quit.
TEST_F(ShellPanelsTest, BackKeyClosesAnOpenDialogBeforeTheQuitConfirmation) {
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {{"Ranking", "RankingPanel"}, {"Settings", "SettingsPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        // The scene is loaded again for each dialog, because the round before ended with the quit
        // confirmation open.
        OpenGame();
        Tap(c.button);
        ASSERT_TRUE(Shown(c.panel));
        PressBack();
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_FALSE(Shown("ExitBackdrop"));
        PressBack();
        EXPECT_TRUE(Shown("ExitBackdrop"));
    }
}

TEST_F(ShellPanelsTest, QuitConfirmationDimsTheGameAndAnswersYesAndNo) {
    OpenGame();
    PressBack();
    Shot("quit.png");
    Image* backdrop = Get<Image>("ExitBackdrop");
    EXPECT_EQ(backdrop->color, Color(0.0f, 0.0f, 0.0f, QuitController::kBackdropAlpha));
    EXPECT_FLOAT_EQ(Named("ExitPanel")->localScale.x, 1.0f);
    // No comes first, while IsQuitting can still be seen to be false; the confirmation must then
    // open a second time for Yes.
    Tap("No");
    EXPECT_FALSE(Shown("ExitBackdrop"));
    EXPECT_FALSE(Application::IsQuitting());
    PressBack();
    Tap("Yes");
    EXPECT_TRUE(Application::IsQuitting());
}

// Every button a player can meet, hidden dialogs included, is bound to what it shows.
TEST_F(ShellPanelsTest, EveryButtonOfTheGameSceneIsBound) {
    for (const int board : {10, 8}) {
        SCOPED_TRACE(board);
        OpenGame(0, board);
        std::set<std::string> found;
        // The argument true includes buttons on inactive objects, which is how those in closed
        // dialogs are found.
        for (Button* button : FindObjectsOfType<Button>(true)) {
            const std::string name = button->gameObject()->name;
            found.insert(name);
            // The three events are added up because a button may answer to a press or a release
            // instead of a click.
            EXPECT_GT(
                button->onClick.listenerCount() + button->onPress.listenerCount() + button->onRelease.listenerCount(),
                0)
                << name << " does nothing";
        }
        // The loop above can only judge buttons that exist; this list catches one that is missing
        // from the scene.
        for (const char* name : {"Play", "Ranking", "Rating", "Settings", "ThemeButton", "SoundButton", "SoundSwitch",
                                 "ThemeSwitch", "RateLink", "MoreGamesLink", "PrivacyLink", "Close", "Yes", "No"})
            EXPECT_TRUE(found.count(name)) << name << " is not a button";
    }
}

// The title and the home panel's buttons are shrunk below 700 units of width, and so are the pause and
// game-over panels of the scene, found by name.
TEST_F(ShellPanelsTest, NarrowCanvasShrinksTheTitleAndThePanels) {
    // The two panels are empty objects made before Build runs, since Build finds them by name in
    // order to scale them.
    SceneManager::Register(9, "Panels", [](Scene& scene) {
        scene.CreateObject(ShellPanels::kPauseName);
        scene.CreateObject(ShellPanels::kGameOverName);
        ShellPanels::Build(scene, nullptr);
    });
    // The two widths stand on either side of the limit: 699 gives 0.8, while 700 itself already
    // gives full size. The canvas is set before the scene loads, because the scale is chosen while
    // the panels are built.
    for (const float width : {699.0f, 700.0f}) {
        SCOPED_TRACE(width);
        Canvas::SetSize(Vector2(width, 1280.0f));
        SceneManager::LoadScene(9);
        backend->AdvanceFrame();
        const float expected = width < 700.0f ? 0.8f : 1.0f;
        for (const char* name : {"TitleHolder", "PnButtonHome", ShellPanels::kPauseName, ShellPanels::kGameOverName})
            EXPECT_FLOAT_EQ(Named(name)->localScale.x, expected) << name;
    }
}

}  // namespace

}  // namespace app
