#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>

#include "tools/ParallelGames.h"

namespace tools {

namespace {

// What game n of a run came to, and how its deals were chosen, comparable as a whole.
std::vector<int64_t> Record(const PlayedGames& played, size_t n) {
    const GameResult& game = played.games[n];
    const DealTally& deals = played.tallies[n];
    return {game.score,   game.deals,     game.piecesPlaced, game.linesCleared,
            deals.random, deals.bands[0], deals.bands[1],    deals.bands[2]};
}

TEST(ParallelGames, PlaysTheSameGamesInGameOrderWhateverTheThreads) {
    constexpr int64_t kGames = 9;
    const PlayedGames alone = ParallelGames::Play(8, 21, kGames, 1, nullptr);
    const PlayedGames shared = ParallelGames::Play(8, 21, kGames, 4, nullptr);
    // Six games from seed 24, so its games 0 to 5 must match games 3 to 8 of the runs from seed
    // 21.
    const PlayedGames later = ParallelGames::Play(8, 24, kGames - 3, 3, nullptr);
    ASSERT_EQ(alone.games.size(), size_t{kGames});
    ASSERT_EQ(shared.games.size(), size_t{kGames});
    int64_t deals = 0;
    for (size_t n = 0; n < alone.games.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Record(shared, n), Record(alone, n));
        EXPECT_EQ(alone.tallies[n].All(), alone.games[n].deals) << "every deal counted once";
        deals += alone.games[n].deals;
        // Game n is dealt from seed 21 + n: a run from seed 24 starts with game 3.
        if (n >= 3) {
            EXPECT_EQ(Record(later, n - 3), Record(alone, n));
        }
    }
    // Guards the comparisons above: they would also hold if the seed were ignored and each game
    // came out the same.
    EXPECT_NE(Record(alone, 0), Record(alone, 1));
    // Every thread's deals reach the histogram, in the same bands.
    const std::vector<DealHistogram::Band> bands = alone.deals.Bands(1000);
    EXPECT_EQ(shared.deals.Bands(1000), bands);
    int64_t counted = 0;
    for (const DealHistogram::Band& band : bands) counted += band.random + band.smart;
    EXPECT_EQ(counted, deals);
}

TEST(ParallelGames, TellsTheCallerOfEveryFinishedGameOnItsOwnThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int64_t> told;
    bool elsewhere = false;
    // The callback writes plain locals without a lock, which relies on the calls coming from the
    // caller's thread. Once set, elsewhere stays set.
    const PlayedGames played = ParallelGames::Play(8, 5, 12, 4, [&](int64_t done, int64_t count) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        EXPECT_EQ(count, 12);
        told.push_back(done);
    });
    EXPECT_EQ(played.games.size(), 12u);
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 12);
    // Sorted with no equal neighbours means strictly rising: 3, 3, 12 fails, while 3, 5, 12
    // passes, as a call may cover several games.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()) && std::adjacent_find(told.begin(), told.end()) == told.end())
        << "each call tells more games done than the one before";
}

TEST(ParallelGames, CountsOnlyTheCoresItMayRunOn) {
    // As under `taskset -c 0`: one core allowed of however many the machine has.
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // Counted under the narrow mask but judged after the old one is back, so later tests keep
    // their cores.
    const int usable = ParallelGames::UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(usable, 1);
}

}  // namespace

}  // namespace tools
