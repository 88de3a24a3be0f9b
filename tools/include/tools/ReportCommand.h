#pragma once
#include <string>

#include "tools/Command.h"

namespace tools {

// report --size 10|8 --games N [--seed S] --out DIR: plays N games with the engine's bot, on every core
// this process may use, and writes a page for a designer (DIR/index.html): the distributions of final
// scores and game lengths, the share of smart and random deals by score, how often each generation
// band was chosen, each plot (drawn by gnuplot) beside the CSV file of its numbers. Game n is dealt
// from seed S + n, so the same seed writes the same files. A bar on the terminal (standard error, when
// it is one) shows the games done; standard output gets one JSON line of headline figures at the end.
class ReportCommand : public Command {
public:
    explicit ReportCommand(CLI::App& app);
    void Run() override;

private:
    int32_t Size() const;
    uint64_t Seed() const;
    // Creates DIR (and its parents) when missing; ArgumentError naming --out when it is no folder
    // this process can write in.
    void PrepareFolder() const;

    std::string size_;
    std::string games_;
    std::string seed_;
    std::string out_;
    CLI::Option* seedOption_;
};

}  // namespace tools
