/*
 * Produces pseudo-random numbers with the SplitMix64 generator, whose whole state is one 64-bit
 * counter, so equal seeds give equal sequences. Next maps those 64-bit draws onto an integer range
 * that includes minValue and excludes maxValue.
 */
#include "engine/UniformRandom.h"

#include <chrono>

namespace GameBrixoCore {

UniformRandom UniformRandom::ClockSeeded() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return UniformRandom(static_cast<uint64_t>(ms.count()));
}

uint64_t UniformRandom::NextU64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int UniformRandom::Next(int minValue, int maxValue) {
    // An empty or reversed range returns minValue without using up a draw.
    if (maxValue <= minValue) return minValue;
    // Lemire's multiply-and-reject: exact uniformity without a division in the common case.
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
    unsigned __int128 m = static_cast<unsigned __int128>(NextU64()) * range;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < range) {
        // This is 2^64 modulo range, computed in 64 bits. For range 6 it is 4, so draws whose low
        // half is 0 to 3 are repeated.
        const uint64_t threshold = -range % range;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextU64()) * range;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<int>(minValue + static_cast<int64_t>(m >> 64));
}

}  // namespace GameBrixoCore
