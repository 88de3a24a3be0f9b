#include "tools/EngineJson.h"

#include <vector>

namespace tools {

JsonLine EngineJson::Board(const GameBrixoCore::GameBoard& board) {
    JsonLine json;
    json.Word("f1", board.f1).Word("f2", board.f2).Int("score", board.score);
    return json;
}

std::string EngineJson::Pieces(std::span<const char16_t> pieces) {
    std::vector<std::string> elements;
    for (const char16_t piece : pieces) elements.push_back(JsonLine::PieceText(piece));
    return JsonLine::Array(elements);
}

std::string EngineJson::Positions(std::span<const GameBrixoCore::Position> positions) {
    std::vector<std::string> elements;
    for (const GameBrixoCore::Position& p : positions)
        elements.push_back(JsonLine().Int("row", p.row).Int("column", p.column).Text());
    return JsonLine::Array(elements);
}

}  // namespace tools
