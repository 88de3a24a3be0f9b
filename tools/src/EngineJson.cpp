/*
 * Turns engine boards, pieces and positions into JSON values that the commands put into their
 * result lines.
 */
#include "tools/EngineJson.h"

namespace tools {

JsonLine EngineJson::Board(const GameBrixoCore::GameBoard& board) {
    JsonLine json;
    json.Word("f1", board.f1).Word("f2", board.f2).Int("score", board.score);
    return json;
}

JsonLine::Json EngineJson::Pieces(std::span<const char16_t> pieces) {
    JsonLine::Json elements = JsonLine::Json::array();
    for (const char16_t piece : pieces) elements.push_back(JsonLine::PieceValue(piece));
    return elements;
}

JsonLine::Json EngineJson::Positions(std::span<const GameBrixoCore::Position> positions) {
    JsonLine::Json elements = JsonLine::Json::array();
    // Each inner pair starts with a string, so nlohmann-json builds an object here rather than an
    // array of arrays.
    for (const GameBrixoCore::Position& p : positions) elements.push_back({{"row", p.row}, {"column", p.column}});
    return elements;
}

}  // namespace tools
