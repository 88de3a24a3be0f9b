#pragma once
#include <string>

#include <CLI/CLI.hpp>

#include "engine/GameBoard.h"

// The board arguments SIZE F1 F2 [SCORE] shared by the board commands. CLI11 collects them as text;
// Board() checks them and builds the board with the cells exactly as given (nothing filled around a
// small square) and the shared line masks of its size.
class BoardArgs {
public:
    BoardArgs(CLI::App& command, bool withScore);

    GameBrixoCore::GameBoard Board() const;

private:
    bool withScore_;
    std::string size_;
    std::string f1_;
    std::string f2_;
    std::string score_ = "0";
};
