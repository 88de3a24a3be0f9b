#include "tools/EvalCommand.h"

#include "tools/JsonLine.h"

namespace tools {

EvalCommand::EvalCommand(CLI::App& app)
    : Command(app, "eval", "Evaluate a board: evaluate, alignments, compact, bitcount"), board_(command_, false) {}

void EvalCommand::Run() {
    const GameBrixoCore::GameBoard board = board_.Board();
    JsonLine()
        .Double("evaluate", board.Evaluate())
        .Double("alignments", board.Alignments())
        .Double("compact", board.Compact())
        .Int("bitcount", board.BitCount())
        .Print();
}

}  // namespace tools
