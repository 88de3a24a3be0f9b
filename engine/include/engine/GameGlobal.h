#pragma once
#include <atomic>
#include <cstdint>
#include <string_view>

namespace GameBrixoCore {

struct GameGlobal {
    static constexpr int32_t Npieces = 3;
    // Board evaluations made by all searches; a statistic only. Atomic because the worker and the main
    // thread both add to it.
    static inline std::atomic<uint64_t> EvalCount{0};
    static constexpr double Epsilon = 1e-308;
    static constexpr double W_free = 1.0;
    static constexpr double W_X = 0.0;
    static constexpr double W_OVH = 0.0;
    static constexpr double W_a = 2.0;
    static constexpr double W_c = 5.0;
    static constexpr int32_t Partial = 1;
    // The highest score a board holds. One placement adds at most 2125 points (25 cells of the 5 x 5
    // square, then a line bonus of size x n x (n + 1) / 2 for n <= 2 x size lines, 10 x 20 x 21 / 2 at
    // most), so a search of three placements from any score up to the bound stays far inside int32_t;
    // beyond that the engine holds the score at the bound (AddScore), however long a game goes on.
    // Whatever hands the engine a score (a saved game, a command line) keeps it within 0..kMaxScore.
    static constexpr int32_t kMaxScore = 1'000'000'000;
    // score + gain (gain from 0 to a placement's largest), held at kMaxScore. A score already above the
    // bound, set from outside, is left as it is: the sum is never formed where it could overflow.
    static constexpr int32_t AddScore(int32_t score, int32_t gain) {
        if (score > kMaxScore - gain) return score > kMaxScore ? score : kMaxScore;
        return score + gain;
    }
    // The weighted pool of the random draw: a character stands in it as often as it should be drawn.
    static constexpr std::u16string_view RAND_BRIXO = u"..iii---III___rrttjjllhhvvooooooHHVVRTJLOO";
};

}  // namespace GameBrixoCore
