/*
 * Registers a board's words as positional arguments and turns the stored text into a board once
 * parsing has filled it in.
 */
#include "tools/BoardArgs.h"

#include <string>

#include "engine/GameGlobal.h"
#include "tools/BoardFields.h"

namespace tools {

// CLI11 keeps references to the members, so this object must stay at the same address until
// parsing is done.
BoardArgs::BoardArgs(CLI::App& command, bool withScore) {
    command.add_option("SIZE", size_, "board side, 2 to 10")->required();
    command.add_option("F1", f1_, "cells 0 to 63, cell 0 in the top bit (decimal or 0x-hexadecimal)")->required();
    command.add_option("F2", f2_, "cells 64 to 99 in the top 36 bits (decimal or 0x-hexadecimal)")->required();
    if (withScore)
        command
            .add_option("SCORE", score_,
                        "the board's running score, 0 to " + std::to_string(GameBrixoCore::GameGlobal::kMaxScore))
            ->required();
}

GameBrixoCore::GameBoard BoardArgs::Board() const { return BoardFields::Parse(size_, f1_, f2_, score_); }

}  // namespace tools
