#pragma once
#include <string>

#include "tools/BoardArgs.h"
#include "tools/Command.h"

namespace tools {

// single SIZE F1 F2 SCORE PIECE: the best placement of one piece.
class SingleCommand : public Command {
public:
    explicit SingleCommand(CLI::App& app);
    bool TakesOnlyPositionals() const override { return true; }
    void Run() override;

private:
    BoardArgs board_;
    std::string piece_;
};

}  // namespace tools
