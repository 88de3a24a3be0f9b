#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Backend.h"
#include "engine/DealChoice.h"
#include "engine/Position.h"
#include "tools/CrowdedRecorder.h"
#include "tools/GameResult.h"

namespace tools {

// Plays one whole game through Backend the way the game driver does: request a deal on the worker, poll
// its flag at a fixed step, place the pieces where SearchBestMove puts them with PlayPattern and
// Simplify, and stop when no piece left in the tray fits anywhere.
//
// Given a deal observer, it deals inline instead: each deal is generated on the calling thread, with
// nothing to wait for, and the observer is told the board's score at the deal and how the generator
// chose the pieces. The deals are the same either way: the worker generates from a copy of the same
// board with the same generator.
class GamePlayer {
public:
    using DealObserver = std::function<void(int32_t score, const GameBrixoCore::DealChoice& choice)>;

    // seed: the generator's fixed seed, or nothing for the clock-seeded default. recorder may be null.
    GamePlayer(int32_t size, std::optional<uint64_t> seed, CrowdedRecorder* recorder, DealObserver observer = nullptr);

    GameResult Play();

private:
    struct Slot {
        char16_t piece;
        GameBrixoCore::Position planned;
    };

    GameBrixoCore::PieceSet Deal();
    GameBrixoCore::PieceSet DealOnWorker();
    GameBrixoCore::PieceSet DealInline();
    // False when the game ends with pieces still in the tray.
    bool PlaceTray(const GameBrixoCore::PieceSet& pieces);
    bool Place(const Slot& slot);
    std::optional<GameBrixoCore::Position> FirstFit(char16_t piece) const;
    bool InRange(char16_t piece, GameBrixoCore::Position position) const;

    Backend backend_;
    GameBrixoCore::GameBoardManager& manager_;
    CrowdedRecorder* recorder_;
    DealObserver observer_;
    GameResult result_;
};

}  // namespace tools
