#include <algorithm>
#include <functional>
#include <vector>

#include "game/common/SavedGameKeys.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

using Reveal = std::function<Routine(SquareController*)>;

struct RevealCase {
    const char* name;
    Reveal start;
};

class BoardRevealTest : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    // Runs one reveal to the end and returns the frame in which each cell (index r * 10 + c) began to
    // grow, -1 for none; checks on the way that a cell and its backdrop image grow together and that a
    // cell, once growing, never drops back (a cell revealed twice would restart at 0).
    std::vector<int> RunReveal(const Reveal& reveal) {
        board->InitScale();
        board->StartRoutine(reveal(board));
        std::vector<float> last(100, 0.0f);
        std::vector<int> began(100, -1);
        for (int frame = 0; frame < 60; ++frame) {
            backend->AdvanceFrame();
            for (int r = 0; r < M(); ++r) {
                for (int c = 0; c < M(); ++c) {
                    const float cell = Cell(r, c)->gameObject()->localScale.x;
                    const float back = Back(r, c)->gameObject()->localScale.x;
                    EXPECT_EQ(cell, back) << r << "," << c;  // the cell and its backdrop grow together
                    EXPECT_GE(cell, last[r * 10 + c]) << r << "," << c << " frame " << frame;
                    if (last[r * 10 + c] == 0.0f && cell > 0.0f) began[r * 10 + c] = frame;
                    last[r * 10 + c] = cell;
                }
            }
        }
        for (int r = 0; r < M(); ++r)
            for (int c = 0; c < M(); ++c) EXPECT_EQ(Cell(r, c)->gameObject()->localScale.x, 1.0f);
        return began;
    }
    // The frames a reveal that shows cell (r, c) in step group(r, c), one step per frame, starts them in.
    static std::vector<int> Steps(const std::function<int(int, int)>& group) {
        std::vector<int> frames(100, -1);
        for (int r = 0; r < M(); ++r)
            for (int c = 0; c < M(); ++c) frames[r * 10 + c] = group(r, c);
        return frames;
    }
    static int M() { return SquareController::MaxSquare; }
};

Routine Finished(Routine inner, bool* done) {
    co_await std::move(inner);
    *done = true;
}

// Each pattern reveals every cell once, in the step its shape gives it: rows and columns are told apart
// by which cells start together, not only by how many.
TEST_P(BoardRevealTest, EachPatternRevealsEveryCellOnceInItsStep) {
    SquareController::MaxSquare = GetParam();
    Build();
    const int m = M();
    const float step = 0.00001f;
    const auto row = [](int r, int) { return r; };
    const auto column = [](int, int c) { return c; };
    const auto corner = [](int r, int c) { return std::max(r, c); };
    const auto ring = [m](int r, int c) { return std::min({r, c, m - 1 - r, m - 1 - c}); };
    EXPECT_EQ(RunReveal([&](SquareController* b) { return b->InitSquareAni(step); }), Steps(row));
    EXPECT_EQ(RunReveal([&](SquareController* b) { return b->InitSquareAni2(step); }), Steps(column));
    EXPECT_EQ(RunReveal([&](SquareController* b) { return b->InitSquareAni3(step); }), Steps(column));
    EXPECT_EQ(RunReveal([&](SquareController* b) { return b->InitSquareAni4(step); }), Steps(corner));
    EXPECT_EQ(RunReveal([&](SquareController* b) { return b->InitSquareAni5(step); }), Steps(ring));
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, BoardRevealTest, ::testing::Values(10, 8));

using BoardAnimationTest = BoardFixture;

TEST_F(BoardAnimationTest, RingRevealRunsItsEmptyTailSteps) {
    SquareController::MaxSquare = 8;
    Build();
    board->InitScale();
    // 16 steps: rings 0 to 3, then twelve that reveal nothing; the routine is gone after the last.
    bool done = false;
    board->StartRoutine(Finished(board->InitSquareAni5(0.00001f), &done));
    int frames = 0;
    while (!done && frames < 100) {
        backend->AdvanceFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
}

TEST_F(BoardAnimationTest, StartRevealShowsTheWholeBoard) {
    Build();
    board->ReplayColor();  // empties, hides and starts a random reveal
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_FALSE(Cell(r, c)->IsBlock);
    backend->AdvanceSeconds(1.0f);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(Cell(r, c)->gameObject()->localScale.x, 1.0f);
            EXPECT_EQ(Back(r, c)->gameObject()->localScale.x, 1.0f);
        }
}

TEST_F(BoardAnimationTest, GameOverTintsOnlyFilledCells) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), r == 2 ? 1 : -1);
    Build();
    board->GameOverSquareColor();
    backend->AdvanceSeconds(1.1f);
    EXPECT_EQ(Cell(2, 5)->image->color, Cell(2, 5)->colorGameOver);
    EXPECT_EQ(Cell(3, 5)->image->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    board->ResetSquareColor();  // the tint stays until the cell is emptied
    EXPECT_EQ(Cell(2, 5)->image->color, Cell(2, 5)->colorGameOver);
}

TEST_F(BoardAnimationTest, GameOverOnEmptyBoardStartsNothing) {
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
    Build();
    backend->AdvanceSeconds(1.0f);
    const int before = Tween::ActiveCount();
    board->GameOverSquareColor();
    EXPECT_EQ(Tween::ActiveCount(), before);
}

}  // namespace

}  // namespace game
