/*
 * Deals three pieces for a given board with the engine's generator and prints them as one JSON
 * line.
 */
#include "tools/GenerateCommand.h"

#include "engine/PatternGenerate.h"
#include "tools/EngineJson.h"
#include "tools/JsonLine.h"
#include "tools/NumberArg.h"

namespace tools {

GenerateCommand::GenerateCommand(CLI::App& app)
    : Command(app, "generate", "Three pieces for a board, as the game deals them by rating candidate sets"),
      board_(command_, true) {
    command_.add_flag("--easier", easier_, "the gentler generation of the change-blocks item");
    seedOption_ = command_.add_option("--seed", seed_, "fixed seed (default: seeded from the clock)")->type_name("N");
}

void GenerateCommand::Run() {
    const GameBrixoCore::GameBoard board = board_.Board();
    // The option's count, not its text, tells whether a seed was given, so --seed 0 is a seed like
    // any other. The text is parsed only here, after the board, so a bad board is reported first.
    const GameBrixoCore::PatternGenerate generator =
        seedOption_->count() > 0 ? GameBrixoCore::PatternGenerate(NumberArg::Unsigned("--seed", seed_))
                                 : GameBrixoCore::PatternGenerate();
    const GameBrixoCore::PieceSet pieces = generator.GeneratePattern(board, true, easier_);
    JsonLine().Value("pieces", EngineJson::Pieces(pieces)).Print();
}

}  // namespace tools
