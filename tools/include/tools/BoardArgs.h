#pragma once
#include <string>

#include <CLI/CLI.hpp>

#include "engine/GameBoard.h"

namespace tools {

// The board arguments SIZE F1 F2 [SCORE] shared by the board commands. CLI11 collects them as text;
// Board() checks them and builds the board as BoardFields does (without SCORE, the score is 0).
class BoardArgs {
public:
    BoardArgs(CLI::App& command, bool withScore);

    GameBrixoCore::GameBoard Board() const;

private:
    std::string size_;
    std::string f1_;
    std::string f2_;
    std::string score_ = "0";
};

}  // namespace tools
