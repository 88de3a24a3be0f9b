#pragma once
#include "tools/BoardArgs.h"
#include "tools/Command.h"

namespace tools {

// eval SIZE F1 F2: the evaluation of a board and its terms.
class EvalCommand : public Command {
public:
    explicit EvalCommand(CLI::App& app);
    void Run() override;

private:
    BoardArgs board_;
};

}  // namespace tools
