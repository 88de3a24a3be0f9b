/*
 * Command-line subcommand that evaluates one piece on a given board and prints the result as a
 * single JSON line. The constructor binds the arguments, so parsing must have filled them before
 * Run reads them.
 */
#include "tools/SingleCommand.h"

#include "engine/SearchMove.h"
#include "tools/EngineJson.h"
#include "tools/JsonLine.h"
#include "tools/PieceArgs.h"

namespace tools {

SingleCommand::SingleCommand(CLI::App& app)
    : Command(app, "single", "Best placement of one piece"), board_(command_, true) {
    command_.add_option("PIECE", piece_, "one piece character")->required();
}

void SingleCommand::Run() {
    const GameBrixoCore::GameBoard board = board_.Board();
    const char16_t piece = PieceArgs::Parse("PIECE", piece_, 1)[0];
    GameBrixoCore::SearchMove search;
    const GameBrixoCore::SingleMove move = search.EvaluateSingleMove(board, piece);
    // The printed board is the one held by the move, not the input. The evaluation count is read
    // from the search object after the call.
    JsonLine()
        .Piece("piece", move.patternCharacter)
        .Int("row", move.row)
        .Int("column", move.column)
        .Exact("eval", move.eval)
        .Object("board", EngineJson::Board(move.gameBoard))
        .Unsigned("nevals", search.nevals)
        .Print();
}

}  // namespace tools
