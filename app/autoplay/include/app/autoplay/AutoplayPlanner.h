#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "engine/GameBoard.h"
#include "engine/Position.h"
#include "engine/SearchMove.h"
#include "engine/UniformRandom.h"

namespace app {

// Where the autoplay bot puts its next piece, read from the engine board the game driver keeps (never
// changed here). Positions are the engine's: the top-left cell of the piece's box.
//
// Best: when a tray is dealt, the engine's search (SearchBestMove) orders its three pieces and places
// them; the pieces then go in that order, each where it was planned, or, when the plan's place is taken
// (the search gives (0, 0) to a piece it rated nowhere above 0), the first place it fits. A piece that
// fits nowhere at its turn waits while the others are played. A tray the bot did not see dealt whole
// is played one piece at a time, each the engine's best single placement.
// Random: uniformly among every placement of every piece in the tray that fits, from the seed.
class AutoplayPlanner {
public:
    // The pieces in play by slot; none for a slot already placed.
    using Tray = std::array<std::optional<char16_t>, 3>;
    struct Placement {
        int slot = 0;
        char16_t piece = u'.';
        GameBrixoCore::Position at;
    };

    AutoplayPlanner(AutoplayOptions::Bot bot, uint64_t seed);

    // A tray was dealt onto `board`.
    void Dealt(const GameBrixoCore::GameBoard& board, const Tray& tray);
    // The next placement, or none when no piece of the tray fits anywhere.
    std::optional<Placement> Next(const GameBrixoCore::GameBoard& board, const Tray& tray);
    // The placement Next gave has landed.
    void Landed(const Placement& placement);

    // Whether `piece` has a place anywhere on `board`.
    static bool FitsAnywhere(const GameBrixoCore::GameBoard& board, char16_t piece);

private:
    struct Planned {
        char16_t piece;
        GameBrixoCore::Position at;
    };
    std::optional<Placement> NextBest(const GameBrixoCore::GameBoard& board, const Tray& tray);
    std::optional<Placement> NextRandom(const GameBrixoCore::GameBoard& board, const Tray& tray);
    std::optional<Placement> BestSingle(const GameBrixoCore::GameBoard& board, const Tray& tray);

    AutoplayOptions::Bot bot_;
    GameBrixoCore::UniformRandom random_;
    GameBrixoCore::SearchMove search_;
    std::vector<Planned> plan_;  // the dealt tray's pieces still to place, in the search's order
};

}  // namespace app
