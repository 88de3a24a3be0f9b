#pragma once
#include <string_view>

#include "engine/GameBoard.h"

namespace tools {

// The words of one board, SIZE F1 F2 SCORE, as the command line and a positions file give them. Parse
// checks each as the engine needs it: SIZE from 2 to 10, F1 and F2 unsigned 64-bit words with none of
// the low 28 bits of F2 (which hold no cell), SCORE from 0 to GameGlobal::kMaxScore. It builds the board
// with the cells exactly as given (nothing filled around a small square) and the shared line masks of
// its size, or throws ArgumentError naming the word.
class BoardFields {
public:
    static GameBrixoCore::GameBoard Parse(std::string_view size, std::string_view f1, std::string_view f2,
                                          std::string_view score);
};

}  // namespace tools
