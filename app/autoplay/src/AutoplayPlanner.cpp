/*
 * Picks which tray piece goes to which cell, by search or at random. Dealt lays down a plan for a
 * full tray, Next proposes a placement without touching that plan, and Landed strikes the piece
 * off after it has been placed, so the calls follow that order for each deal. Next returns nothing
 * only when no piece of the tray fits.
 */
#include "app/autoplay/AutoplayPlanner.h"

#include <span>

#include "engine/PatternManager.h"

namespace app {

using GameBrixoCore::GameBoard;
using GameBrixoCore::PatternManager;
using GameBrixoCore::Position;

namespace {

bool Fits(const GameBoard& board, char16_t piece, Position at) {
    const GameBrixoCore::Pattern& pattern = PatternManager::GetPattern(piece);
    // Free is asked only once the pattern lies wholly on the board: with size 8 and a pattern 3
    // wide, column 5 is the last one allowed.
    return at.row >= 0 && at.column >= 0 && at.row <= board.size - pattern.y && at.column <= board.size - pattern.x &&
           board.Free(pattern, at.row, at.column);
}

std::optional<Position> FirstFit(const GameBoard& board, char16_t piece) {
    for (int row = 0; row < board.size; ++row)
        for (int column = 0; column < board.size; ++column)
            if (Fits(board, piece, Position(row, column))) return Position(row, column);
    return std::nullopt;
}

// An empty slot equals no piece, and of two equal pieces the lower slot is taken.
int SlotOf(const AutoplayPlanner::Tray& tray, char16_t piece) {
    for (int slot = 0; slot < 3; ++slot)
        if (tray[size_t(slot)] == piece) return slot;
    return -1;
}

}  // namespace

// The bot's draws get a stream of their own, apart from the game's draws made from the same seed.
AutoplayPlanner::AutoplayPlanner(AutoplayOptions::Bot bot, uint64_t seed)
    : bot_(bot), random_(seed ^ 0x9E3779B97F4A7C15ULL) {}

bool AutoplayPlanner::FitsAnywhere(const GameBoard& board, char16_t piece) {
    return FirstFit(board, piece).has_value();
}

void AutoplayPlanner::Dealt(const GameBoard& board, const Tray& tray) {
    plan_.clear();
    // The old plan is dropped even when no new one is made; with an empty plan NextBest falls
    // through to BestSingle.
    if (bot_ != AutoplayOptions::Bot::Best || !tray[0] || !tray[1] || !tray[2]) return;
    const GameBrixoCore::Move move = search_.SearchBestMove(board, {*tray[0], *tray[1], *tray[2]});
    for (int i = 0; i < 3; ++i) plan_.push_back({move.pieceCharaters[size_t(i)], move.piecePositions[size_t(i)]});
}

std::optional<AutoplayPlanner::Placement> AutoplayPlanner::Next(const GameBoard& board, const Tray& tray) {
    return bot_ == AutoplayOptions::Bot::Best ? NextBest(board, tray) : NextRandom(board, tray);
}

void AutoplayPlanner::Landed(const Placement& placement) {
    for (auto planned = plan_.begin(); planned != plan_.end(); ++planned) {
        // Only one entry goes, so the second of two equal pieces stays planned.
        if (planned->piece != placement.piece) continue;
        plan_.erase(planned);
        return;
    }
}

std::optional<AutoplayPlanner::Placement> AutoplayPlanner::NextBest(const GameBoard& board, const Tray& tray) {
    for (const Planned& planned : plan_) {
        const int slot = SlotOf(tray, planned.piece);
        if (slot < 0) continue;
        // The planned cell can be blocked if the board did not develop as planned; the piece then
        // takes its first fit, row by row.
        const std::optional<Position> at =
            Fits(board, planned.piece, planned.at) ? std::optional(planned.at) : FirstFit(board, planned.piece);
        if (at) return Placement{slot, planned.piece, *at};
    }
    return BestSingle(board, tray);
}

std::optional<AutoplayPlanner::Placement> AutoplayPlanner::BestSingle(const GameBoard& board, const Tray& tray) {
    std::vector<char16_t> fitting;
    for (const std::optional<char16_t>& piece : tray)
        if (piece && FirstFit(board, *piece)) fitting.push_back(*piece);
    if (fitting.empty()) return std::nullopt;
    const GameBrixoCore::SingleMove best = search_.SearchBestSingleMove(board, std::span<const char16_t>(fitting));
    // A search that rates every placement 0 names no piece of its own: the first that fits goes.
    const char16_t piece = SlotOf(tray, best.patternCharacter) >= 0 ? best.patternCharacter : fitting.front();
    const Position at(best.row, best.column);
    // Every piece in fitting has a place, so a fallback to its front always finds a first fit to
    // dereference.
    return Placement{SlotOf(tray, piece), piece, Fits(board, piece, at) ? at : *FirstFit(board, piece)};
}

std::optional<AutoplayPlanner::Placement> AutoplayPlanner::NextRandom(const GameBoard& board, const Tray& tray) {
    std::vector<Placement> fitting;
    for (int slot = 0; slot < 3; ++slot) {
        const std::optional<char16_t> piece = tray[size_t(slot)];
        if (!piece) continue;
        for (int row = 0; row < board.size; ++row)
            for (int column = 0; column < board.size; ++column)
                if (Fits(board, *piece, Position(row, column)))
                    fitting.push_back({slot, *piece, Position(row, column)});
    }
    if (fitting.empty()) return std::nullopt;
    // The draw is over placements, not pieces: a piece with 30 of the 40 entries has three times
    // the share of one with 10.
    return fitting[size_t(random_.Next(0, int(fitting.size())))];
}

}  // namespace app
