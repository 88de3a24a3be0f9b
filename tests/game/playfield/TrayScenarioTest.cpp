#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/ShellPanels.h"
#include "engine/DataMatrix.h"
#include "game/common/SavedGameKeys.h"
#include "game/config/Context.h"
#include "game/gameflow/DealMode.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/PieceManager.h"
#include "game/playfield/SquareController.h"
#include "game/shell/HomeController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

// The game scene as the game builds it, on a fresh store: the first deal arrives by itself behind the
// home panel, then Play is pressed there. The app's start-up sequence is not under test and counts as
// done.
class TrayScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Prefs::Close();
        Canvas::SetSize(Canvas::kDefaultSize);
        Context::isInit = true;
        backend = std::make_unique<HeadlessBackend>();
        GameSceneBuilder::Build(SceneManager::GetActiveScene(), 10);
        backend->AdvanceFrame();  // the components start
        driver = GameController::GameControllerIns.get();
        ASSERT_NE(driver, nullptr);
        ASSERT_TRUE(WaitForTray());
        board = SquareController::SquareControllerIns.get();
        PressPlay();
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
        Prefs::Close();
    }
    // Play released on the home panel; returns once the panel has hidden.
    void PressPlay() {
        SceneObject* panel = ShellPanels::FindNamed(SceneManager::GetActiveScene(), "HomePanel");
        ASSERT_NE(panel, nullptr);
        HomeController* home = panel->GetComponent<HomeController>();
        ASSERT_NE(home, nullptr);
        home->OnUpButtonPlay();
        for (int frame = 0; frame < 5 && home->gameObject()->activeSelf(); ++frame) backend->AdvanceFrame();
        ASSERT_FALSE(home->gameObject()->activeSelf());
    }

    PieceController* Piece(int slot) const { return driver->ListPiece[size_t(slot)].get(); }
    bool Shown(int slot) const { return Piece(slot)->gameObject()->activeSelf(); }
    // Until all three slots show a piece that has risen into place.
    bool WaitForTray() {
        for (int frame = 0; frame < 600; ++frame) {
            backend->AdvanceFrame();
            if (Shown(0) && Shown(1) && Shown(2)) {
                backend->AdvanceSeconds(0.3f);
                return true;
            }
        }
        return false;
    }

    // The first anchor, row by row, where the slot's piece fits on the board.
    std::optional<std::pair<int, int>> Anchor(int slot) const {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (board->CheckCanPutOnePiecePerSquare(Piece(slot)->matrixBlock, r, c)) return std::make_pair(r, c);
        return std::nullopt;
    }
    Vector2 PointerOver(int slot, std::pair<int, int> anchor) const {
        const PieceController* piece = Piece(slot);
        const Vector3 cell = board->MatrixSquare[anchor.first][anchor.second]->gameObject()->position();
        const float shift = PieceController::SizeOnePiecese * float(piece->IndexVt) * 0.5f;
        return Vector2(cell.x + piece->posCenterPiece.x + shift, cell.y - 170.0f);
    }
    // Presses the slot's piece where it rests and drags it over the anchor, in one frame.
    void Grab(int slot, Vector2 to) {
        backend->PointerDown(static_cast<Vector2>(Piece(slot)->PositionStartPiece));
        backend->PointerMove(to);
        backend->AdvanceFrame();
    }
    void Drop(int slot, std::pair<int, int> anchor) {
        const Vector2 to = PointerOver(slot, anchor);
        Grab(slot, to);
        backend->PointerUp(to);
        backend->AdvanceFrame();
        backend->AdvanceFrame();
    }

    int Cells(int slot) const {
        int n = 0;
        for (const auto& row : Piece(slot)->matrixBlock)
            for (int v : row) n += v;
        return n;
    }
    int EngineScore() const { return driver->BackEnd->GetScore(); }
    // Every cell shown filled is filled on the engine board, and no other.
    ::testing::AssertionResult EngineAgrees() const {
        const auto& engine = driver->BackEnd->gameBoardManager;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (board->MatrixSquare[r][c]->IsBlock != engine.CheckPosition(r, c))
                    return ::testing::AssertionFailure() << "cell " << r << "," << c;
        return ::testing::AssertionSuccess();
    }
    static int Active(int slot) { return Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, slot), -9); }

    std::unique_ptr<HeadlessBackend> backend;
    GameController* driver = nullptr;
    SquareController* board = nullptr;
};

TEST_F(TrayScenarioTest, ThreeLandingsEmptyTheTrayAndTheNextDealRisesFromThePool) {
    PieceManager* pool = PieceManager::PiceManagerIns.get();
    ASSERT_NE(pool, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const auto anchor = Anchor(slot);
        ASSERT_TRUE(anchor);
        const int scoreBefore = EngineScore();
        Drop(slot, *anchor);
        EXPECT_FALSE(Shown(slot));
        EXPECT_EQ(Active(slot), 0);
        EXPECT_TRUE(EngineAgrees());
        EXPECT_GE(EngineScore(), scoreBefore + Cells(slot));
        EXPECT_EQ(ScoreManager::ScoreManagerIns->GetNowScore(), EngineScore());
        if (slot < 2) {
            EXPECT_EQ(driver->Replay, DealMode::kPlaying);  // only hidden: no deal asked for yet
            EXPECT_EQ(pool->ListOnePiceUsed.empty(), false);
        }
    }
    // The last landing handed every cell back and asked for three new pieces.
    EXPECT_EQ(driver->Replay, DealMode::kNextDeal);
    EXPECT_TRUE(pool->ListOnePiceUsed.empty());
    ASSERT_TRUE(WaitForTray());
    EXPECT_EQ(driver->Replay, DealMode::kPlaying);
    size_t drawn = 0;
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Active(slot), 1);
        EXPECT_EQ(Piece(slot)->gameObject()->localScale, Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_LT(Vector3::Distance(Piece(slot)->gameObject()->position(), Piece(slot)->PositionStartPiece), 0.01f);
        EXPECT_EQ(int(Piece(slot)->listOnePiece.size()), Cells(slot));
        for (SceneObject* cell : Piece(slot)->listOnePiece) EXPECT_EQ(cell->parent(), Piece(slot)->gameObject());
        drawn += Piece(slot)->listOnePiece.size();
    }
    EXPECT_EQ(pool->ListOnePiceUsed.size(), drawn);
}

TEST_F(TrayScenarioTest, DragBegunWhileANewTrayIsOnItsWayIsIgnored) {
    const auto anchor = Anchor(0);
    ASSERT_TRUE(anchor);
    const Vector2 over = PointerOver(0, *anchor);
    LogCapture log;
    driver->GameCtr(DealMode::kChangeBlocks);  // the change-blocks deal: the tray on screen is about to be replaced
    ASSERT_FALSE(driver->AcceptsDrag());
    Grab(0, over);
    for (int frame = 0; frame < 5; ++frame) {
        backend->PointerMove(over + Vector2(0.0f, float(frame)));
        backend->AdvanceFrame();
    }
    backend->PointerUp(over);
    // The new tray may still be on its way on a busy machine: its rise into the slot starts once it is
    // dealt, so the frames below wait for it.
    while (driver->BackEnd->IsGenerating()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    backend->AdvanceSeconds(0.5f);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Drop"), 0);
    EXPECT_EQ(log.Count(LogCapture::Level::Info, "Return"), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Active(0), 1);
    EXPECT_EQ(EngineScore(), 0);
    EXPECT_TRUE(EngineAgrees());
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_FALSE(board->MatrixSquare[r][c]->IsBlock);
    EXPECT_LT(Vector3::Distance(Piece(0)->gameObject()->position(), Piece(0)->PositionStartPiece), 0.01f);
}

TEST_F(TrayScenarioTest, PausedMidDragThePieceIsCountedOnce) {
    for (const bool endWithThePause : {false, true}) {
        SCOPED_TRACE(endWithThePause ? "the drag's end and the pause together" : "the pause alone");
        TearDown();
        SetUp();
        const auto anchor = Anchor(1);
        ASSERT_TRUE(anchor);
        Grab(1, PointerOver(1, *anchor));
        // Held over the board: the landing cells show the dragged piece's own sprite.
        const InitImageSquareBG* backdrop = InitImageSquareBG::InitImageSquareBGIns.get();
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                if (Piece(1)->matrixBlock[i][j] == 1) {
                    const Image* under = backdrop->MatrixxImage[anchor->first + i - 2][anchor->second + j - 2];
                    EXPECT_EQ(under->sprite, Piece(1)->SpOnepiece);
                }
        if (endWithThePause) backend->eventSystem().Cancel();
        Runtime::Pause(true);
        backend->AdvanceSeconds(0.1f);
        Runtime::Pause(false);
        backend->AdvanceSeconds(0.1f);
        EXPECT_FALSE(Shown(1));
        EXPECT_EQ(Active(1), 0);
        EXPECT_EQ(EngineScore(), Cells(1));  // one piece on an empty board clears no line
        EXPECT_TRUE(EngineAgrees());
        EXPECT_TRUE(Shown(0));
        EXPECT_TRUE(Shown(2));
    }
}

}  // namespace

}  // namespace game
