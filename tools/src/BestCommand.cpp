/*
 * Parses a board and three pieces, has the engine search for their best move, and prints it as one
 * JSON line.
 */
#include "tools/BestCommand.h"

#include "engine/SearchMove.h"
#include "tools/EngineJson.h"
#include "tools/JsonLine.h"
#include "tools/PieceArgs.h"

namespace tools {

// board_ registers its words before the body adds PIECES, so the board comes first on the command
// line.
BestCommand::BestCommand(CLI::App& app)
    : Command(app, "best", "Best placement of three pieces, in the best of their orders"), board_(command_, true) {
    command_.add_option("PIECES", pieces_, "three piece characters, e.g. R.H")->required();
}

void BestCommand::Run() {
    const GameBrixoCore::GameBoard board = board_.Board();
    const std::vector<char16_t> given = PieceArgs::Parse("PIECES", pieces_, 3);
    GameBrixoCore::SearchMove search;
    const GameBrixoCore::Move move = search.SearchBestMove(board, {given[0], given[1], given[2]});
    // The pieces appear in the move's order, which may differ from the order given.
    JsonLine()
        .Value("pieces", EngineJson::Pieces(move.pieceCharaters))
        .Value("positions", EngineJson::Positions(move.piecePositions))
        .Exact("eval", move.eval)
        .Object("board", EngineJson::Board(move.gameBoard))
        .Unsigned("nevals", search.nevals)
        .Print();
}

}  // namespace tools
