#pragma once
#include <string>
#include <vector>

#include "engine/GameBoard.h"
#include "tools/Command.h"

namespace tools {

// bench [--positions FILE]: the smart generation on the empty board and on every crowded position (the
// built-in ones, or those of FILE), each with a fixed seed. The total number of evaluations is the same
// on every machine for the same engine, a signature of the build; the time is what this machine took.
class BenchCommand : public Command {
public:
    explicit BenchCommand(CLI::App& app);
    void Run() override;

private:
    std::vector<GameBrixoCore::GameBoard> Crowded() const;

    CLI::Option* positions_ = nullptr;  // not given: the built-in positions
    std::string positionsPath_;
};

}  // namespace tools
