#pragma once
#include <cstdint>

namespace GameBrixoCore {

// How the generator chose a deal, for statistics (it changes nothing the generator does): by the
// weighted random draw, or by the smart generation, with the index of the score range entry whose draw
// picked the set. With the game's configuration entry 0 hands out the best of the candidates, entry 1
// a random one of the better ones and entry 2 the second-worst; -1 means that no entry applied (a
// negative score) and the default range was drawn from.
struct DealChoice {
    bool smart = false;
    int32_t scoreEntry = -1;
};

}  // namespace GameBrixoCore
