#include "tools/ParallelGames.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>

#include <thread>
#include <vector>

namespace {

// What a game's record holds, comparable as a whole.
std::vector<int64_t> Record(const GameResult& game) {
    std::vector<int64_t> record{game.score, game.deals, game.piecesPlaced, game.linesCleared};
    for (const GameResult::Deal& deal : game.dealLog)
        record.insert(record.end(), {deal.score, deal.choice.smart, deal.choice.scoreEntry});
    return record;
}

TEST(ParallelGames, PlaysTheSameGamesInGameOrderWhateverTheThreads) {
    constexpr int64_t kGames = 9;
    const std::vector<GameResult> alone = ParallelGames::Play(8, 21, kGames, 1, nullptr);
    const std::vector<GameResult> shared = ParallelGames::Play(8, 21, kGames, 4, nullptr);
    const std::vector<GameResult> later = ParallelGames::Play(8, 24, kGames - 3, 3, nullptr);
    ASSERT_EQ(alone.size(), size_t{kGames});
    ASSERT_EQ(shared.size(), size_t{kGames});
    for (size_t n = 0; n < alone.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Record(shared[n]), Record(alone[n]));
        EXPECT_EQ(alone[n].deals, static_cast<int32_t>(alone[n].dealLog.size())) << "every deal in the log";
        // Game n is dealt from seed 21 + n: a run from seed 24 starts with game 3.
        if (n >= 3) {
            EXPECT_EQ(Record(later[n - 3]), Record(alone[n]));
        }
    }
    EXPECT_NE(Record(alone[0]), Record(alone[1]));
}

TEST(ParallelGames, TellsTheCallerOfEveryFinishedGameOnItsOwnThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int64_t> told;
    bool elsewhere = false;
    const auto results = ParallelGames::Play(8, 5, 12, 4, [&](int64_t done, int64_t count) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        EXPECT_EQ(count, 12);
        told.push_back(done);
    });
    EXPECT_EQ(results.size(), 12u);
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 12);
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
    const int usable = ParallelGames::UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(usable, 1);
}

}  // namespace
