#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/messaging/BasePopup.h"
#include "game/messaging/ConfirmPopup.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/promotion/PanelPromotion.h"
#include "game/shell/KeyboardControls.h"
#include "game/shell/QuitController.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneManager.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

using Cells = std::set<std::pair<int, int>>;

// The real game scene played and answered from the keyboard alone.
class KeyboardTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        SaveTray();
    }
    static void SaveTray() { SaveGame({{1, 0, "o"}, {1, 1, "I"}, {1, 2, "-"}}, 0, 0); }
    // Down in one frame, up in the next; then a frame more, so a fixed step has seen it too.
    void Key(KeyCode key, int frames = 3) {
        backend->PressKey(key);
        for (int f = 0; f < frames; ++f) backend->AdvanceFrame(0.02f);
    }
    static KeyboardControls& Keys() { return *KeyboardControls::KeyboardControlsIns.get(); }
    static QuitController& Quit() { return *QuitController::QuitControllerIns.get(); }
    static SceneObject* Named(const char* name) { return ShellPanels::FindNamed(SceneManager::GetActiveScene(), name); }
    static bool Shows(const SceneObject* o) { return o != nullptr && o->activeInHierarchy(); }

    // The board's cells drawn highlighted as where the carried piece would land.
    static Cells Highlighted() {
        Cells cells;
        const InitImageSquareBG* back = InitImageSquareBG::InitImageSquareBGIns.get();
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                if (back->MatrixxImage[r][c]->color == back->ColorChose) cells.insert({r, c});
        return cells;
    }
    Cells Filled() const {
        Cells cells;
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c)
                if (Cell(r, c)->IsBlock) cells.insert({r, c});
        return cells;
    }
    // What the store holds of the game: every cell, the score and the tray.
    static std::vector<std::string> Stored() {
        std::vector<std::string> stored;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) stored.push_back(std::to_string(Prefs::GetInt(CellKey(r, c), -9)));
        stored.push_back(std::to_string(Prefs::GetInt("NowScore", -9)));
        for (int slot = 0; slot < 3; ++slot) {
            stored.push_back(std::to_string(Saved(SavedGameKeys::kPieceActive, slot)));
            stored.push_back(std::to_string(Saved(SavedGameKeys::kPieceSprite, slot)));
            stored.push_back(SavedShape(slot));
        }
        return stored;
    }
    // The home panel with its buttons popped in.
    void OpenHome() {
        Open();
        backend->AdvanceSeconds(1.5f);
    }
};

// 2 lifts the middle piece over the board, the arrows move it a cell at a time under the drag's
// highlight, Return lets go: the cells filled are the ones highlighted, and the store holds what a
// drag to the same place leaves.
TEST_F(KeyboardTest, APieceLiftedWithTwoMovedWithTheArrowsLandsWhereTheHighlightShowedAsADragDoes) {
    Open();
    Play();
    Key(KeyCode::Digit2);
    ASSERT_EQ(Keys().CarriedSlot(), 1);
    ASSERT_TRUE(Piece(1)->carried());
    const Cells first = Highlighted();
    EXPECT_FALSE(first.empty());
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::LeftArrow}) Key(key);
    const int row = Keys().Row(), column = Keys().Column();
    EXPECT_EQ(row, (SquareController::MaxSquare - 1) / 2 - 2);
    EXPECT_EQ(column, (SquareController::MaxSquare - 1) / 2 - 1);
    const Cells shown = Highlighted();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown, first);
    EXPECT_TRUE(Filled().empty());
    Key(KeyCode::Return);
    backend->AdvanceSeconds(0.05f);
    EXPECT_EQ(Keys().CarriedSlot(), -1);
    EXPECT_EQ(Filled(), shown);
    EXPECT_FALSE(Quit().Asking());
    const std::vector<std::string> byKeys = Stored();

    EndApp();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    StartApp();
    SaveTray();
    Open();
    Play();
    DropOn(1, row, column);
    EXPECT_EQ(Filled(), shown);
    EXPECT_EQ(Stored(), byKeys);
}

// The back key puts a carried piece back in its slot, through the drag's own let-go: nothing placed,
// no highlight left, and the quit question does not ask; the next back key asks it.
TEST_F(KeyboardTest, TheBackKeyPutsTheCarriedPieceBackAndOnlyTheNextPressAsksToQuit) {
    Open();
    Play();
    const std::vector<std::string> before = Stored();
    Key(KeyCode::Digit3);
    Key(KeyCode::RightArrow);
    ASSERT_FALSE(Highlighted().empty());
    Key(KeyCode::Escape);
    backend->AdvanceSeconds(0.2f);
    EXPECT_EQ(Keys().CarriedSlot(), -1);
    EXPECT_FALSE(Piece(2)->carried());
    EXPECT_LT(Vector3::Distance(Piece(2)->gameObject()->position(), Piece(2)->PositionStartPiece), 1.0f);
    EXPECT_FLOAT_EQ(Piece(2)->gameObject()->localScale.x, PieceController::sizeScalePiecese);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(Filled().empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(Quit().Asking());
    Key(KeyCode::Escape);
    EXPECT_TRUE(Quit().Asking());
}

// Tab and the arrows walk the home panel's buttons in reading order and round; the ring shows from
// the first key; Return taps the focused button as the pointer does (settings opens), and the focus
// moves into the dialog on top; a pointer press hides the ring.
TEST_F(KeyboardTest, KeysMoveTheFocusOverTheTopmostPanelAndReturnPressesTheFocusedButton) {
    OpenHome();
    EXPECT_FALSE(Keys().RingShows());
    ASSERT_EQ(Keys().TopPanel(), home->gameObject());
    const Button* start = Keys().Focused();
    Key(KeyCode::Tab);
    EXPECT_TRUE(Keys().RingShows());
    EXPECT_EQ(Keys().Focused(), start);  // shown where it was
    Key(KeyCode::Tab);
    EXPECT_NE(Keys().Focused(), start);
    std::vector<SceneObject*> order;
    for (int i = 0; i < 20 && (order.empty() || Keys().Focused()->gameObject() != order.front()); ++i) {
        order.push_back(Keys().Focused()->gameObject());
        Key(KeyCode::Tab);
    }
    ASSERT_EQ(Keys().Focused()->gameObject(), order.front());  // round to the start
    for (SceneObject* button : {home->btPlay.get(), home->btRank.get(), home->btSetting.get()})
        EXPECT_NE(std::find(order.begin(), order.end(), button), order.end()) << button->name;
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Keys().Focused()->gameObject(), order.back());
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Keys().Focused()->gameObject(), order.front());
    while (Keys().Focused()->gameObject() != home->btSetting.get()) Key(KeyCode::DownArrow);

    SceneObject* settings = Named("SettingsPanel");
    ASSERT_FALSE(Shows(settings));
    Key(KeyCode::Return);
    backend->AdvanceSeconds(0.3f);
    ASSERT_TRUE(Shows(settings));
    EXPECT_EQ(Keys().TopPanel(), settings);
    ASSERT_NE(Keys().Focused(), nullptr);
    EXPECT_TRUE(Keys().Focused()->gameObject()->IsChildOf(settings));
    EXPECT_TRUE(Keys().RingShows());
    backend->Tap(Vector2(0.0f, -600.0f));
    EXPECT_FALSE(Keys().RingShows());
}

// The back key closes each dialog as its close control does, and answers the quit question No;
// Return there presses No (the focus starts on it) and, after Tab, Yes.
TEST_F(KeyboardTest, TheBackKeyClosesEveryDialogAndAnswersTheQuitQuestion) {
    struct Case {
        const char* name;
        std::function<SceneObject*()> open;  // returns the dialog shown
    };
    const Case cases[] = {
        {"settings",
         [this] {
             backend->Tap(static_cast<Vector2>(home->btSetting->position()));
             return Named("SettingsPanel");
         }},
        {"ranking",
         [this] {
             backend->Tap(static_cast<Vector2>(home->btRank->position()));
             return Named("RankingPanel");
         }},
        {"promotion",
         [] {
             SceneObject* panel = FindObjectOfType<PanelPromotion>(true)->gameObject();
             panel->SetActive(true);
             return panel;
         }},
        {"popup",
         [] {
             ConfirmPopup::Init()->ShowPopup("CHANGE BLOCKS", "Watch a small video to use this item?", {}, {}, "YES",
                                             "NO", {}, true, true);
             return BasePopup::CurrentPopup()->gameObject();
         }},
        {"quit",
         [this] {
             Key(KeyCode::Escape);
             return Quit().Asking() ? Quit().ExitPanel.get() : nullptr;
         }},
    };
    OpenHome();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject* dialog = k.open();
        backend->AdvanceSeconds(0.3f);
        ASSERT_TRUE(Shows(dialog));
        EXPECT_EQ(Keys().TopPanel(), dialog);
        const WeakRef<SceneObject> shown = dialog;
        Key(KeyCode::Escape);
        backend->AdvanceSeconds(0.3f);
        EXPECT_FALSE(Shows(shown.get()));
        EXPECT_FALSE(Quit().Asking());
        EXPECT_EQ(Keys().TopPanel(), home->gameObject());
    }
    Key(KeyCode::Escape);
    ASSERT_TRUE(Quit().Asking());
    EXPECT_EQ(Keys().Focused()->gameObject(), Quit().NoButton.get());
    Key(KeyCode::Return);
    EXPECT_FALSE(Quit().Asking());
    backend->AdvanceSeconds(0.3f);
    EXPECT_FALSE(Application::IsQuitting());
    Key(KeyCode::Escape);
    ASSERT_TRUE(Quit().Asking());
    Key(KeyCode::Tab);
    EXPECT_EQ(Keys().Focused()->gameObject()->name, "Yes");
    Key(KeyCode::Return);
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace

}  // namespace game
