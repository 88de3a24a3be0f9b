#include "tools/BoardFields.h"

#include <cstdint>

#include "engine/GameBoardAligns.h"
#include "engine/GameGlobal.h"
#include "tools/ArgumentError.h"
#include "tools/NumberArg.h"

namespace tools {

namespace {

// Bits of the low word below cell 99 hold no cell; a word that sets them is not a board.
constexpr uint64_t kNonCellBits = (uint64_t{1} << 28) - 1;

}  // namespace

GameBrixoCore::GameBoard BoardFields::Parse(std::string_view size, std::string_view f1, std::string_view f2,
                                            std::string_view score) {
    using GameBrixoCore::GameBoardAligns;
    const auto side =
        static_cast<int32_t>(NumberArg::Bounded("SIZE", size, GameBoardAligns::minSize, GameBoardAligns::maxSize));
    const uint64_t high = NumberArg::Word("F1", f1);
    const uint64_t low = NumberArg::Word("F2", f2);
    if (low & kNonCellBits) throw ArgumentError("F2", f2, "no bits in its low 28 bits, which hold no cell");
    GameBrixoCore::GameBoard board(high, low, side);
    board.aligns = &GameBoardAligns::For(side);
    board.score = static_cast<int32_t>(NumberArg::Bounded("SCORE", score, 0, GameBrixoCore::GameGlobal::kMaxScore));
    return board;
}

}  // namespace tools
