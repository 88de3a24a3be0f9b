#include "tools/GamePlayer.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/PatternGenerate.h"
#include "engine/PatternManager.h"

namespace tools {

using GameBrixoCore::PatternManager;
using GameBrixoCore::PieceSet;
using GameBrixoCore::Position;

namespace {

// One generation takes milliseconds; a worker silent for this long is broken, and the game would hang.
constexpr std::chrono::seconds kDealTimeout{60};

}  // namespace

GamePlayer::GamePlayer(int32_t size, std::optional<uint64_t> seed, CrowdedRecorder* recorder, DealObserver observer)
    : backend_(size), manager_(backend_.gameBoardManager), recorder_(recorder), observer_(std::move(observer)) {
    // A new game starts from score 0. The engine counts the always-filled cells around a small square
    // into the score when it builds the board; the game then restores its saved score (0 for a new
    // game) over it and keeps those cells filled.
    manager_.SetScore(0);
    if (seed) manager_.SetPatternGenerate(GameBrixoCore::PatternGenerate(*seed));
}

GameResult GamePlayer::Play() {
    for (;;) {
        if (recorder_) recorder_->Record(manager_.GetGameBoard());
        const PieceSet pieces = Deal();
        if (!PlaceTray(pieces)) break;
    }
    result_.score = manager_.GetScore();
    return result_;
}

PieceSet GamePlayer::Deal() {
    ++result_.deals;
    return observer_ ? DealInline() : DealOnWorker();
}

PieceSet GamePlayer::DealOnWorker() {
    // The game driver looks at the worker's flag once per fixed step; the tool is not tied to real time
    // and waits for the worker's own notice, so a deal costs what its generation costs.
    backend_.StartThread(false);
    if (!backend_.WaitIdle(kDealTimeout))
        throw std::runtime_error("the piece generation worker gave no result within " +
                                 std::to_string(kDealTimeout.count()) + " s");
    if (!backend_.Complete3pieces.load(std::memory_order_acquire) || !backend_.patternsChar)
        throw std::runtime_error("the piece generation worker failed (see its log line)");
    const PieceSet pieces = *backend_.patternsChar;
    backend_.Complete3pieces.store(false);
    return pieces;
}

PieceSet GamePlayer::DealInline() {
    GameBrixoCore::DealChoice choice;
    const PieceSet pieces =
        manager_.GetPatternGenerate().GeneratePattern(manager_.GetGameBoard(), true, false, &choice);
    observer_(manager_.GetScore(), choice);
    return pieces;
}

bool GamePlayer::PlaceTray(const PieceSet& pieces) {
    const GameBrixoCore::Move move = manager_.SearchBestMove(pieces);
    std::vector<Slot> tray;
    tray.reserve(3);
    for (int i = 0; i < 3; ++i) tray.push_back({move.pieceCharaters[i], move.piecePositions[i]});

    while (!tray.empty()) {
        std::u16string remaining;
        for (const Slot& slot : tray) remaining += slot.piece;
        if (!manager_.CanPut(remaining)) return false;
        // Pieces go in the move's order. The search rates an order by the board after its last piece,
        // so its best order may hold a piece that fits nowhere at its turn; a player keeps that piece
        // in the tray and plays the others, as long as one of them fits.
        auto slot = tray.begin();
        while (slot != tray.end() && !Place(*slot)) ++slot;
        if (slot == tray.end()) return false;  // CanPut and the position scan disagree: stop, never spin
        tray.erase(slot);
    }
    return true;
}

bool GamePlayer::Place(const Slot& slot) {
    // The search reports (0, 0) for a piece none of whose placements it rated above 0; the planned
    // position is then only a guess, and the first place the piece fits is used instead.
    std::optional<Position> at = slot.planned;
    if (!InRange(slot.piece, slot.planned) ||
        !manager_.GetGameBoard().Free(PatternManager::GetPattern(slot.piece), slot.planned.row, slot.planned.column))
        at = FirstFit(slot.piece);
    if (!at || !manager_.PlayPattern(slot.piece, at->row, at->column)) return false;
    const GameBrixoCore::SimplifyIndex cleared = manager_.Simplify();
    ++result_.piecesPlaced;
    result_.linesCleared += cleared.GetRows().size() + cleared.GetColumns().size();
    return true;
}

std::optional<Position> GamePlayer::FirstFit(char16_t piece) const {
    const GameBrixoCore::Pattern& pattern = PatternManager::GetPattern(piece);
    const GameBrixoCore::GameBoard& board = manager_.GetGameBoard();
    for (int row = 0; row <= board.size - pattern.y; ++row)
        for (int column = 0; column <= board.size - pattern.x; ++column)
            if (board.Free(pattern, row, column)) return Position(row, column);
    return std::nullopt;
}

bool GamePlayer::InRange(char16_t piece, Position position) const {
    const GameBrixoCore::Pattern& pattern = PatternManager::GetPattern(piece);
    const int32_t size = manager_.GetGameBoard().size;
    return position.row >= 0 && position.column >= 0 && position.row <= size - pattern.y &&
           position.column <= size - pattern.x;
}

}  // namespace tools
