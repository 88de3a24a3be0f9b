/*
 * Parses a board given without a score and prints four engine measures of it as one JSON line.
 */
#include "tools/EvalCommand.h"

#include "tools/JsonLine.h"

namespace tools {

EvalCommand::EvalCommand(CLI::App& app)
    : Command(app, "eval", "Evaluate a board: evaluate, alignments, compact, bitcount"), board_(command_, false) {}

void EvalCommand::Run() {
    const GameBrixoCore::GameBoard board = board_.Board();
    JsonLine()
        .Exact("evaluate", board.Evaluate())
        .Exact("alignments", board.Alignments())
        .Exact("compact", board.Compact())
        .Int("bitcount", board.BitCount())
        .Print();
}

}  // namespace tools
