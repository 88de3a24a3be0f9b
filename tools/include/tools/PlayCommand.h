#pragma once
#include <string>

#include "tools/Command.h"

namespace tools {

// play [--size 2..10] [--seed N] [--games N] [--record-crowded FILE]: whole games played by the engine
// through Backend, one line per game and a summary line.
class PlayCommand : public Command {
public:
    explicit PlayCommand(CLI::App& app);
    void Run() override;

private:
    std::string size_ = "10";
    std::string seed_;
    std::string games_ = "1";
    std::string recordPath_;
    CLI::Option* seedOption_;
    CLI::Option* recordOption_;
};

}  // namespace tools
