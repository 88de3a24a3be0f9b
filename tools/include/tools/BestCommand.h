#pragma once
#include <string>

#include "tools/BoardArgs.h"
#include "tools/Command.h"

namespace tools {

// best SIZE F1 F2 SCORE PIECES: the best greedy placement of three pieces over their orders.
class BestCommand : public Command {
public:
    explicit BestCommand(CLI::App& app);
    bool TakesOnlyPositionals() const override { return true; }
    void Run() override;

private:
    BoardArgs board_;
    std::string pieces_;
};

}  // namespace tools
