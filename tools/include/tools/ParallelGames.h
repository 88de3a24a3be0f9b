#pragma once
#include <cstdint>
#include <functional>

#include "tools/PlayedGames.h"

namespace tools {

// Plays the games of a report on several threads at once, each game dealt inline on the thread that
// plays it, so the games run as fast as the cores go with nothing waited for. Game n (from 0) uses the
// generator seed seed + n, as `play --seed` does, and the games come back in game order: the same
// games and the same counts, whatever the number of threads. Memory grows with the games, not with
// their deals: each thread counts its deals into a histogram of its own, merged at the end.
class ParallelGames {
public:
    // Told on the calling thread each time games have finished: how many of how many.
    using Progress = std::function<void(int64_t done, int64_t count)>;

    // threads: at least 1; no more are started than there are games. A game that fails (an engine
    // error) stops the others from starting, and its exception is rethrown here once every thread
    // has stopped.
    static PlayedGames Play(int32_t size, uint64_t seed, int64_t count, int threads, const Progress& progress);

    // The cores this process may run on (its CPU affinity, as taskset sets it), at least 1.
    static int UsableCores();
};

}  // namespace tools
