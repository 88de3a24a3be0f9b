/*
 * Reads a text file into boards, one line at a time. Each line loses its comment, is skipped if
 * blank and is otherwise parsed by ParseLine, whose exceptions are rethrown with the path and line
 * number in front. One bad line therefore ends the whole read, and no partial list is returned.
 */
#include "tools/PositionFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/ArgumentError.h"
#include "engine/GameBoardAligns.h"
#include "tools/NumberArg.h"

namespace {

GameBrixoCore::GameBoard ParseLine(const std::string& line) {
    std::istringstream fields(line);
    std::string size, f1, f2, score, extra;
    // Reading a fifth field must fail, so "8 1 2 30 x" is refused just as "8 1 2" is.
    if (!(fields >> size >> f1 >> f2 >> score) || (fields >> extra))
        throw std::runtime_error("expected four fields: SIZE F1 F2 SCORE");
    const auto boardSize =
        static_cast<int32_t>(NumberArg::Bounded("SIZE", size, 1, GameBrixoCore::GameBoardAligns::maxSize));
    GameBrixoCore::GameBoard board(NumberArg::Word("F1", f1), NumberArg::Word("F2", f2), boardSize);
    board.score = NumberArg::Int32("SCORE", score);
    board.aligns = &GameBrixoCore::GameBoardAligns::For(boardSize);
    return board;
}

}  // namespace

std::vector<GameBrixoCore::GameBoard> PositionFile::Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::vector<GameBrixoCore::GameBoard> boards;
    std::string line;
    // Skipped lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            boards.push_back(ParseLine(line));
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return boards;
}
