/*
 * Runs the confirmation popup inside the real game scene to check which part of the game receives
 * a key or a tap while it is open. Each test repeats the same input once the popup has closed,
 * which proves that the popup alone had held it back.
 */
#include <optional>

#include <gtest/gtest.h>

#include "game/messaging/ConfirmPopup.h"
#include "game/shell/QuitController.h"
#include "platform/input/KeyCode.h"
#include "tests/game/gameflow/GameSceneFixture.h"
#include "tests/game/messaging/PopupFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

// The confirmation popup in the real game scene, whose build registers its template.
class PopupInGameTest : public GameSceneFixture, public PopupView {
protected:
    // The yes and no actions are empty, so only the close action raises the counter. It is
    // captured by reference and must outlive the popup.
    ConfirmPopup* AskToChangeBlocks(int& closed) {
        ConfirmPopup* popup = ConfirmPopup::Init();
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr)
            popup->ShowPopup(
                "CHANGE BLOCKS", "Watch a small video to use this item?", {}, {}, "YES", "NO", [&closed] { ++closed; },
                true, true);
        return popup;
    }
    static bool QuitConfirmationShows() {
        return QuitController::QuitControllerIns->ExitPanelColor->gameObject()->activeSelf();
    }
};

TEST_F(PopupInGameTest, TheBackKeyClosesTheOpenPopupAsItsCloseControlDoes) {
    Open();
    Play();
    int closed = 0;
    AskToChangeBlocks(closed);
    backend->PressKey(KeyCode::Escape);
    backend->AdvanceSeconds(0.1f);
    EXPECT_FALSE(Visible().has_value());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(QuitConfirmationShows());  // the press was the popup's

    // With the popup gone the same key reaches the quit confirmation, and the count stays 1
    // because the close action does not run again.
    backend->PressKey(KeyCode::Escape);
    backend->AdvanceSeconds(0.1f);
    EXPECT_TRUE(QuitConfirmationShows());
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupInGameTest, TheOpenPopupLiesOverTheHomePanel) {
    Open();
    backend->AdvanceSeconds(1.5f);  // the home panel's buttons have popped in
    int closed = 0;
    AskToChangeBlocks(closed);
    // Both taps use this one position, so the popup is the only difference between them.
    const Vector2 play(ShellPanels::FindNamed(SceneManager::GetActiveScene(), "Play")->position());
    backend->Tap(play);
    backend->AdvanceSeconds(0.1f);
    EXPECT_TRUE(HomeShows());
    EXPECT_TRUE(Visible().has_value());

    BasePopup::CloseCurrentPopup();
    backend->Tap(play);
    backend->AdvanceSeconds(0.1f);
    EXPECT_FALSE(HomeShows());  // the spot does reach Play once the popup is closed
}

}  // namespace

}  // namespace game
