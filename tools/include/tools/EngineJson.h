#pragma once
#include <span>

#include "engine/GameBoard.h"
#include "engine/Position.h"
#include "tools/JsonLine.h"

namespace tools {

// How engine values appear in the tool's output.
class EngineJson {
public:
    // {"f1": "0x...", "f2": "0x...", "score": n}
    static JsonLine Board(const GameBrixoCore::GameBoard& board);
    // ["H", "R", "."]
    static JsonLine::Json Pieces(std::span<const char16_t> pieces);
    // [{"row": r, "column": c}, ...]
    static JsonLine::Json Positions(std::span<const GameBrixoCore::Position> positions);
};

}  // namespace tools
