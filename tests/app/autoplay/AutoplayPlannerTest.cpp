#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "app/autoplay/AutoplayPlanner.h"
#include "engine/PatternManager.h"

namespace app {

using GameBrixoCore::GameBoard;
using GameBrixoCore::PatternManager;
using Bot = AutoplayOptions::Bot;

namespace {

GameBoard Board8() {
    GameBoard board(8);
    board.Init();
    return board;
}

bool Fits(const GameBoard& board, const AutoplayPlanner::Placement& p) {
    const GameBrixoCore::Pattern& pattern = PatternManager::GetPattern(p.piece);
    return p.at.row >= 0 && p.at.column >= 0 && p.at.row <= board.size - pattern.y &&
           p.at.column <= board.size - pattern.x && board.Free(pattern, p.at.row, p.at.column);
}

}  // namespace

// The random bot reaches every placement of every piece in the tray that fits, and none that does not.
TEST(AutoplayPlanner, TheRandomBotDrawsAmongEveryPlacementThatFits) {
    GameBoard board = Board8();
    for (int c = 0; c < 8; ++c) board.SetPosition(3, c);  // a full row no piece may cross
    board.SetPosition(0, 0);
    const AutoplayPlanner::Tray tray{u'.', std::nullopt, u'I'};
    std::set<std::tuple<int, int, int>> possible;
    for (int slot : {0, 2})
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (Fits(board, {slot, *tray[size_t(slot)], {r, c}})) possible.insert({slot, r, c});
    AutoplayPlanner planner(Bot::Random, 7);
    std::set<std::tuple<int, int, int>> drawn;
    for (int i = 0; i < 4000; ++i) {
        const auto p = planner.Next(board, tray);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->piece, *tray[size_t(p->slot)]);
        ASSERT_TRUE(Fits(board, *p)) << p->slot << " at " << p->at.row << "," << p->at.column;
        drawn.insert({p->slot, p->at.row, p->at.column});
    }
    EXPECT_EQ(drawn, possible);
}

// Both bots give nothing when no piece of the tray fits, and the best bot places a dealt tray in the
// order and at the places of the engine's search.
TEST(AutoplayPlanner, TheBestBotFollowsTheSearchAndNeitherBotPlacesWhatCannotFit) {
    GameBoard full = Board8();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) full.SetPosition(r, c);
    for (Bot bot : {Bot::Best, Bot::Random}) {
        AutoplayPlanner planner(bot, 1);
        planner.Dealt(full, {u'.', u'o', u'H'});
        EXPECT_FALSE(planner.Next(full, {u'.', u'o', u'H'}));
    }

    const GameBoard open = Board8();
    const AutoplayPlanner::Tray dealt{u'O', u'h', u'v'};
    GameBrixoCore::SearchMove search;
    const GameBrixoCore::Move best = search.SearchBestMove(open, {u'O', u'h', u'v'});
    AutoplayPlanner planner(Bot::Best, 1);
    planner.Dealt(open, dealt);
    GameBoard board = open;
    AutoplayPlanner::Tray tray = dealt;
    for (int i = 0; i < 3; ++i) {
        const auto p = planner.Next(board, tray);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->piece, best.pieceCharaters[size_t(i)]);
        EXPECT_EQ(p->at, best.piecePositions[size_t(i)]);
        board.PlaySingleMove(p->piece, p->at.row, p->at.column, true);
        tray[size_t(p->slot)].reset();
        planner.Landed(*p);
    }
}

}  // namespace app
