#pragma once
#include <cstdint>
#include <optional>

namespace app {

// What one autoplay run is asked to play: whoever starts the bot (the command line) fills it in.
struct AutoplayOptions {
    // How the bot chooses a placement: the engine's search, or uniformly among those that fit.
    enum class Bot { Best, Random };

    int games = 1;
    int board = 10;  // cells per side: 10 or 8
    Bot bot = Bot::Best;
    bool items = true;  // whether the bot uses the item bar
    std::optional<uint64_t> seed;  // of every random source of the run; none: from the clock
};

}  // namespace app
