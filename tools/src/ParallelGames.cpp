#include "tools/ParallelGames.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include "tools/GamePlayer.h"

namespace tools {

namespace {

// What the threads share: the next game to start, the results, and what the caller waits on.
struct Shared {
    Shared(int32_t s, uint64_t first, int64_t n) : size(s), seed(first), count(n) {
        played.games.resize(static_cast<size_t>(n));
        played.tallies.resize(static_cast<size_t>(n));
    }

    int32_t size;
    uint64_t seed;
    int64_t count;
    std::atomic<int64_t> next{0};
    PlayedGames played;  // each game's slots are written by the thread that plays it; deals under mutex
    std::mutex mutex;
    std::condition_variable finished;
    int64_t done = 0;  // guarded by mutex
    int running = 0;  // threads still playing; guarded by mutex
    std::exception_ptr error;  // the first failure; guarded by mutex
};

void PlayOne(Shared& shared, int64_t game, DealHistogram& deals) {
    DealTally& tally = shared.played.tallies[static_cast<size_t>(game)];
    GamePlayer player(shared.size, shared.seed + static_cast<uint64_t>(game), nullptr,
                      [&](int32_t score, const GameBrixoCore::DealChoice& choice) {
                          tally.Add(choice);
                          deals.Add(score, choice.smart);
                      });
    shared.played.games[static_cast<size_t>(game)] = player.Play();
}

void Worker(Shared& shared) {
    DealHistogram deals;
    for (;;) {
        const int64_t game = shared.next.fetch_add(1, std::memory_order_relaxed);
        if (game >= shared.count) break;
        try {
            PlayOne(shared, game, deals);
        } catch (...) {
            std::lock_guard lock(shared.mutex);
            if (!shared.error) shared.error = std::current_exception();
            shared.next.store(shared.count, std::memory_order_relaxed);  // start no more games
            break;
        }
        std::lock_guard lock(shared.mutex);
        ++shared.done;
        shared.finished.notify_one();
    }
    std::lock_guard lock(shared.mutex);
    shared.played.deals.Merge(deals);
    --shared.running;
    shared.finished.notify_one();
}

}  // namespace

PlayedGames ParallelGames::Play(int32_t size, uint64_t seed, int64_t count, int threads, const Progress& progress) {
    Shared shared(size, seed, count);
    const int started = static_cast<int>(std::clamp<int64_t>(count, 1, std::max(threads, 1)));
    shared.running = started;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(started));
    for (int t = 0; t < started; ++t) pool.emplace_back(Worker, std::ref(shared));

    {
        std::unique_lock lock(shared.mutex);
        // Games may finish while the caller is being told: the last ones are told before leaving.
        for (int64_t told = 0;;) {
            shared.finished.wait(lock, [&] { return shared.done != told || shared.running == 0; });
            if (shared.done == told) break;
            told = shared.done;
            lock.unlock();
            if (progress) progress(told, count);
            lock.lock();
        }
    }
    for (std::thread& thread : pool) thread.join();
    if (shared.error) std::rethrow_exception(shared.error);
    return std::move(shared.played);
}

int ParallelGames::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace tools
