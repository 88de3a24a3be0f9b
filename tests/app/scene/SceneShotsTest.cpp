#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "app/scene/ItemBarBuilder.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "app/scene/PromotionBuilder.h"
#include "app/scene/SceneList.h"
#include "game/messaging/ConfirmPopup.h"
#include "game/promotion/GetAppPromotion.h"
#include "game/shell/KeyboardControls.h"
#include "platform/input/KeyCode.h"
#include "tests/app/scene/PromotionScene.h"
#include "tests/app/scene/ScenePixels.h"
#include "tests/app/scene/ShotsFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// Every screen of the game, in the day and the night theme, drawn in the headless backend one pixel
// per canvas unit: each picture is written to <build>/artifacts/shots to be looked at, and a few of its
// pixels prove it shows what it claims.
class SceneShotsTest : public ShotsFixture {
protected:
    uint32_t Pixel(Vector2 world) { return ScenePixels::At(*backend, world); }
    static Vector2 Where(const std::string& name) {
        SceneObject* o = ShellPanels::FindNamed(SceneManager::GetActiveScene(), name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr ? Vector2(o->position()) : Vector2();
    }
    static uint32_t SpritePixel(const Sprite& sprite, Vector2 centre, Vector2 world) {
        return ScenePixels::OfSprite(sprite, centre, world);
    }
    static bool Near(uint32_t actual, uint32_t expected, int tolerance) {
        return ScenePixels::Near(actual, expected, tolerance);
    }

public:
    // The screens (public: the test names them by member pointer). Each brings itself up on a fresh
    // app, checks its pixels and returns the colour at a spot the theme must change.

    uint32_t Loading(bool night) {
        const int frames = SceneManager::asyncPreparationFrames;
        SceneManager::asyncPreparationFrames = 8;  // the bar half-filled while the picture is taken
        SceneList::RegisterScenes(10);
        SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
        for (int frame = 0; frame < 5; ++frame) backend->AdvanceFrame();
        SceneManager::asyncPreparationFrames = frames;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
        const Vector2 plate = Where("TitlePlate"), spot = plate + Vector2(-270.0f, 0.0f);
        EXPECT_TRUE(Near(Pixel(spot), SpritePixel(SpriteFactory::HomePlate(600, 170, night), plate, spot), 8))
            << std::hex << Pixel(spot);
        return Pixel(Vector2(0.0f, 450.0f));  // the backdrop above the plate
    }

    uint32_t Home(bool night) {
        Open();
        backend->AdvanceSeconds(1.5f);  // the buttons' pop-in and the title clip
        EXPECT_TRUE(HomeShows());
        const Vector2 plate = Where("TitlePlate"), spot = plate + Vector2(0.0f, 110.0f);
        const Vector2 size =
            ShellPanels::FindNamed(SceneManager::GetActiveScene(), "TitlePlate")->GetComponent<Image>()->size;
        EXPECT_TRUE(
            Near(Pixel(spot), SpritePixel(SpriteFactory::HomePlate(int(size.x), int(size.y), night), plate, spot), 8))
            << std::hex << Pixel(spot);
        return Pixel(spot);
    }

    // The home panel worked from the keyboard: the focus ring round the button Tab moved to, its bright
    // edge in the same yellow on either backdrop.
    uint32_t KeyFocus(bool night) {
        const uint32_t plate = Home(night);
        backend->PressKey(KeyCode::Tab);
        backend->AdvanceSeconds(0.1f);
        const SceneObject* ring = Named("KeyFocus");
        EXPECT_TRUE(ring != nullptr && ring->activeInHierarchy());
        if (ring == nullptr) return plate;
        const Button* focused = KeyboardControls::KeyboardControlsIns->Focused();
        EXPECT_TRUE(focused != nullptr && ring->parent() == focused->gameObject());  // round the focused button
        const SceneObject* bright = ring->GetChild(4);  // the top bar of the bright edge
        EXPECT_TRUE(Near(Pixel(Vector2(bright->position())), 0xFFD629FFu, 12))
            << std::hex << Pixel(Vector2(bright->position()));
        return plate;
    }

    SceneObject* Named(const std::string& name) { return ShellPanels::FindNamed(SceneManager::GetActiveScene(), name); }
    bool Revealed(const std::string& holder) {
        SceneObject* o = Named(holder);
        SceneObject* button = o != nullptr ? o->Find("Button") : nullptr;
        return button != nullptr && button->activeInHierarchy();
    }
    // Frames until `done`, with real time for the download thread to read the picture files.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            backend->AdvanceFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    uint32_t PromotionHome(bool night) {
        OneAppCatalogue(dataDir);
        const uint32_t plate = Home(night);
        EXPECT_TRUE(FramesUntil([this] { return Revealed(PromotionBuilder::kButtonName); }));
        return plate;
    }
    uint32_t PromotionPanel(bool night) {
        PromotionHome(night);
        backend->Tap(Where(PromotionBuilder::kMoreAppsName));
        SceneObject* plate = Named(PromotionBuilder::kPanelName)->Find("Fit/Plate");
        EXPECT_TRUE(FramesUntil([plate] { return plate->Find("Button")->activeInHierarchy(); }));
        backend->AdvanceSeconds(0.5f);
        const Vector2 centre(plate->position()), at = centre + Vector2(-285.0f, 0.0f);
        EXPECT_TRUE(Near(Pixel(at), SpritePixel(SpriteFactory::DialogPlate(600, 760, night), centre, at), 8))
            << std::hex << Pixel(at);
        return Pixel(at);
    }

    // A game with a few cells down and the square dragged over cell (4, 4), not let go.
    void StartGame() {
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, 120, 480);
        for (int c = 0; c < 6; ++c) SaveCell(9, c, c % 3);
        Open();
        Play();
    }
    uint32_t Dragging(bool) {
        StartGame();
        const Vector2 corner(-20.0f, 20.0f);  // inside the cell, beside where the piece's own cell is drawn
        const uint32_t before = Pixel(CellCentre(4, 4) + corner);
        PieceController* piece = Piece(0);
        const float shift = PieceController::SizeOnePiecese * float(piece->IndexVt) * 0.5f;
        const Vector2 to = CellCentre(4, 4);
        backend->PointerDown(static_cast<Vector2>(piece->PositionStartPiece));
        backend->AdvanceFrame();
        backend->PointerMove(Vector2(to.x + piece->posCenterPiece.x + shift, to.y - 170.0f));
        backend->AdvanceSeconds(0.2f);
        const Sprite& normal = InitImageSquareBG::InitImageSquareBGIns->spriteDefault;
        EXPECT_NE(InitImageSquareBG::InitImageSquareBGIns->MatrixxImage[4][4]->sprite, normal);
        EXPECT_EQ(InitImageSquareBG::InitImageSquareBGIns->MatrixxImage[7][7]->sprite, normal);
        const uint32_t highlighted = Pixel(CellCentre(4, 4) + corner), plain = Pixel(CellCentre(7, 7) + corner);
        EXPECT_TRUE(Near(before, plain, 2)) << std::hex << before << " " << plain;
        EXPECT_FALSE(Near(highlighted, plain, 20)) << std::hex << highlighted << " " << plain;
        return plain;
    }

    // The item bar under the tray: at a spot of a round button's plate below its icon, or of a corner
    // badge below its glyph, the picture of the theme.
    void ExpectRound(const std::string& path, Icon icon, SpriteFactory::Accent accent, bool night) {
        SceneObject* o = SceneManager::GetActiveScene().Find(path);
        ASSERT_TRUE(o != nullptr && o->activeInHierarchy()) << path;
        const float side = o->GetComponent<Image>()->size.x;
        const Vector2 centre(o->position()), spot = centre + Vector2(0.0f, -0.42f * side);
        const Sprite picture = SpriteFactory::RoundButton(icon, int(side), SpriteFactory::AccentColor(accent, night));
        EXPECT_TRUE(Near(Pixel(spot), SpritePixel(picture, centre, spot), 10))
            << path << " " << std::hex << Pixel(spot);
    }
    // Every item offered: a count of 1 in each button's corner.
    uint32_t Items(bool night) {
        StartGame();
        ExpectRound("ItemBar/ChangeBlocks", Icon::ChangeBlocks, SpriteFactory::Accent::ChangeBlocks, night);
        ExpectRound("ItemBar/Bomb", Icon::Bomb, SpriteFactory::Accent::Bomb, night);
        ExpectRound("ItemBar/SingleCell", Icon::SingleCell, SpriteFactory::Accent::SingleCell, night);
        const Vector2 count = Where("Count") + Vector2(-9.0f, -7.0f);  // on the disc, beside the figure
        const Color red = SpriteFactory::AccentColor(SpriteFactory::Accent::Badge, night);
        const uint32_t badge = uint32_t(std::lround(red.r * 255.0f)) << 24 |
                               uint32_t(std::lround(red.g * 255.0f)) << 16 |
                               uint32_t(std::lround(red.b * 255.0f)) << 8 | 0xffu;
        EXPECT_TRUE(Near(Pixel(count), badge, 10)) << std::hex << Pixel(count);
        EXPECT_EQ(ShellPanels::FindNamed(SceneManager::GetActiveScene(), "Number")->GetComponent<Text>()->text, "1");
        return Pixel(Where("Bomb") + Vector2(0.0f, -0.42f * ItemBarBuilder::ButtonSide()));
    }
    // Change blocks used in an earlier run of this game, and the single cell used now: the "used" mark
    // and the video badge in their corners; the bomb still offered.
    uint32_t ItemsUsed(bool night) {
        Prefs::SetInt("ItemNumber_0", 0);
        StartGame();
        PieceController* piece = Piece(1);
        const Vector2 item = Where("SingleCell");
        backend->Drag(Vector2(piece->PositionStartPiece),
                      Vector2(item.x + piece->posCenterPiece.x, item.y - PieceController::kDragLift));
        backend->AdvanceSeconds(0.5f);
        EXPECT_EQ(Prefs::GetInt("ItemNumber_2"), -1);
        ExpectRound("ItemBar/ChangeBlocks/Used", Icon::Used, SpriteFactory::Accent::Used, night);
        ExpectRound("ItemBar/SingleCell/Video", Icon::Video, SpriteFactory::Accent::Badge, night);
        ExpectRound("ItemBar/Bomb", Icon::Bomb, SpriteFactory::Accent::Bomb, night);
        return Pixel(Where("SingleCell") + Vector2(0.0f, -0.42f * ItemBarBuilder::ButtonSide()));
    }

    // The panel's plate at a spot clear of its labels and buttons, and the game dimmed around it.
    void ExpectPanel(Vector2 plateSpot, Vector2 outside, uint32_t undimmed) {
        const uint32_t plate = Pixel(plateSpot);
        EXPECT_TRUE(Near(plate, 0x1a1e32ffu, 16)) << std::hex << plate;
        ExpectDimmed(outside, undimmed);
    }
    void ExpectDimmed(Vector2 outside, uint32_t undimmed) {
        const uint32_t dimmed = Pixel(outside);
        for (int shift = 8; shift < 32; shift += 8)
            EXPECT_NEAR(int(dimmed >> shift & 0xff), int(static_cast<float>(undimmed >> shift & 0xff) * 0.45f), 3)
                << shift;
    }
    uint32_t Paused(bool) {
        StartGame();
        const Vector2 outside =
            (Where("ChangeBlocks") + Where("Bomb")) * 0.5f;  // between two item buttons, below the plate
        const uint32_t undimmed = Pixel(outside);
        pause->OnbuttonPause();
        backend->AdvanceSeconds(1.0f);
        EXPECT_TRUE(pause->PausePanel->activeInHierarchy());
        ExpectPanel(Where("PausePanel") + Vector2(-220.0f, 0.0f), outside, undimmed);
        return Pixel(outside);
    }
    uint32_t GameOver(bool) {
        LoseAGame();
        const Vector2 outside(0.0f, 450.0f);  // the score header, above the plate
        const uint32_t undimmed = Pixel(outside);
        EXPECT_TRUE(AdvanceUntil([this] { return gameOver->gameObject()->activeInHierarchy(); }, 5.0f));
        backend->AdvanceSeconds(3.0f);  // the panel's pop and the score's count-up
        ExpectPanel(Where("GameOverPanel") + Vector2(-250.0f, 0.0f), outside, undimmed);
        return Pixel(outside);
    }

    uint32_t Dialog(const char* button, const char* plateName, int height, bool night) {
        Prefs::SetString("Ranking", "2480@2026-12-24;1312@2026-12-20;77@2025-01-31");
        Open();
        backend->AdvanceSeconds(1.5f);
        backend->Tap(Where(button));
        backend->AdvanceSeconds(1.5f);
        SceneObject* dialog = ShellPanels::FindNamed(SceneManager::GetActiveScene(), plateName);
        EXPECT_TRUE(dialog != nullptr && dialog->activeInHierarchy()) << plateName;
        SceneObject* fit = dialog != nullptr ? dialog->Find("Fit/Plate") : nullptr;
        EXPECT_NE(fit, nullptr);
        const Vector2 centre = fit != nullptr ? Vector2(fit->position()) : Vector2();
        const Vector2 at = centre + Vector2(-285.0f, 0.0f);
        EXPECT_TRUE(Near(Pixel(at), SpritePixel(SpriteFactory::DialogPlate(600, height, night), centre, at), 8))
            << std::hex << Pixel(at);
        return Pixel(at);
    }
    // The confirmation popup over a game: the plate of the dialogs, the game dimmed around it.
    uint32_t Popup(bool confirm, bool night) {
        StartGame();
        const Vector2 outside(0.0f, -560.0f);  // below the plate
        const uint32_t undimmed = Pixel(outside);
        ConfirmPopup* popup = ConfirmPopup::Init();
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return 0;
        if (confirm) {
            popup->ShowPopup("CHANGE BLOCKS", "Watch a small video to use this item?", {}, {}, "YES", "NO", {}, true,
                             true);
        } else {
            popup->ShowPopup("Notice", "Video not available now. Wait a second and Try again!", {}, {}, std::nullopt,
                             std::nullopt, {}, false, false);
        }
        backend->AdvanceSeconds(0.2f);
        const Vector2 centre(popup->mainPanel->position()), at = centre + Vector2(-285.0f, 0.0f);
        const Vector2 size = popup->mainPanel->GetComponent<Image>()->size;
        EXPECT_TRUE(
            Near(Pixel(at), SpritePixel(SpriteFactory::DialogPlate(int(size.x), int(size.y), night), centre, at), 8))
            << std::hex << Pixel(at);
        ExpectDimmed(outside, undimmed);
        return Pixel(at);
    }
    uint32_t Confirmation(bool night) { return Popup(true, night); }
    uint32_t Notice(bool night) { return Popup(false, night); }
    uint32_t Ranking(bool night) { return Dialog("Ranking", "RankingPanel", 880, night); }
    uint32_t Settings(bool night) { return Dialog("Settings", "SettingsPanel", 720, night); }
};

TEST_F(SceneShotsTest, EveryScreenInDayAndNightShowsWhatItClaims) {
    const struct {
        const char* name;
        uint32_t (SceneShotsTest::*show)(bool night);
    } screens[] = {{"loading", &SceneShotsTest::Loading},
                   {"home", &SceneShotsTest::Home},
                   {"keyfocus", &SceneShotsTest::KeyFocus},
                   {"dragging", &SceneShotsTest::Dragging},
                   {"pause", &SceneShotsTest::Paused},
                   {"ranking", &SceneShotsTest::Ranking},
                   {"settings", &SceneShotsTest::Settings},
                   {"gameover", &SceneShotsTest::GameOver},
                   {"confirm", &SceneShotsTest::Confirmation},
                   {"notice", &SceneShotsTest::Notice},
                   {"items", &SceneShotsTest::Items},
                   {"items-used", &SceneShotsTest::ItemsUsed},
                   {"promotion-home", &SceneShotsTest::PromotionHome},
                   {"promotion-panel", &SceneShotsTest::PromotionPanel}};
    std::filesystem::create_directories(ShotsFolder());
    for (const auto& screen : screens) {
        uint32_t themed[2] = {};
        for (const bool night : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (night ? " night" : " day"));
            FreshApp(night);
            themed[night] = (this->*screen.show)(night);
            const std::filesystem::path png =
                ShotsFolder() / (std::string(screen.name) + (night ? "-night.png" : "-day.png"));
            EXPECT_TRUE(backend->WritePng(png.string()));
            std::cout << "shot: " << png.string() << "\n";
        }
        EXPECT_FALSE(Near(themed[0], themed[1], 20))
            << screen.name << ": day " << std::hex << themed[0] << ", night " << themed[1];
    }
}

}  // namespace

}  // namespace app
