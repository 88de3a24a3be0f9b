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
    // The weighted pool of the random draw: a character stands in it as often as it should be drawn.
    static constexpr std::u16string_view RAND_BRIXO = u"..iii---III___rrttjjllhhvvooooooHHVVRTJLOO";
};

}  // namespace GameBrixoCore
