#pragma once
#include <string>

#include "tools/BoardArgs.h"
#include "tools/Command.h"

namespace tools {

// generate SIZE F1 F2 SCORE [--easier] [--seed N]: the three pieces the game would deal for a board.
class GenerateCommand : public Command {
public:
    explicit GenerateCommand(CLI::App& app);
    void Run() override;

private:
    BoardArgs board_;
    bool easier_ = false;
    std::string seed_;
    CLI::Option* seedOption_;
};

}  // namespace tools
