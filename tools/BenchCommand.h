#pragma once
#include <string>

#include "tools/Command.h"

// bench [--positions FILE]: the smart generation on the empty board and on every recorded crowded
// position, each with a fixed seed. The total number of evaluations is the same on every machine for
// the same engine, a signature of the build; the time is what this machine took.
class BenchCommand : public Command {
public:
    explicit BenchCommand(CLI::App& app);
    void Run() override;

private:
    std::string positionsPath_;
};
