/*
 * Registers the board arguments as text options and turns them into a board later. Parsing fills
 * the strings, so Board() is meaningful only after CLI11 has parsed the command line.
 */
#include "tools/BoardArgs.h"

#include <cinttypes>
#include <cstdio>

#include "tools/ArgumentError.h"
#include "engine/GameBoardAligns.h"
#include "tools/NumberArg.h"

namespace {

// Bits of the low word below cell 99 hold no cell; a word that sets them is not a board.
constexpr uint64_t kNonCellBits = (uint64_t{1} << 28) - 1;

}  // namespace

// The options keep references to these members, so the object must stay at the same address until
// parsing is done.
BoardArgs::BoardArgs(CLI::App& command, bool withScore) : withScore_(withScore) {
    command.add_option("SIZE", size_, "board side, 1 to 10")->required();
    command.add_option("F1", f1_, "cells 0 to 63, cell 0 in the top bit (decimal or 0x-hexadecimal)")->required();
    command.add_option("F2", f2_, "cells 64 to 99 in the top 36 bits (decimal or 0x-hexadecimal)")->required();
    if (withScore) command.add_option("SCORE", score_, "the board's running score")->required();
}

GameBrixoCore::GameBoard BoardArgs::Board() const {
    const auto size = static_cast<int32_t>(NumberArg::Bounded("SIZE", size_, 1, GameBrixoCore::GameBoardAligns::maxSize));
    const uint64_t f1 = NumberArg::Word("F1", f1_);
    const uint64_t f2 = NumberArg::Word("F2", f2_);
    // Cell 99 sits in bit 28, so 0x10000000 is accepted and 0x8000000 is refused.
    if (f2 & kNonCellBits) throw ArgumentError("F2", f2_, "no bits in its low 28 bits, which hold no cell");
    GameBrixoCore::GameBoard board(f1, f2, size);
    board.aligns = &GameBrixoCore::GameBoardAligns::For(size);
    if (withScore_) board.score = NumberArg::Int32("SCORE", score_);
    return board;
}
