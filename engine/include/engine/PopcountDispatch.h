#pragma once

namespace GameBrixoCore {

// The build runs on the baseline of its architecture. On x86-64 that has no POPCNT instruction, and a
// popcount is a call into the compiler's runtime instead of one instruction, so the engine's
// popcount-heavy functions are built twice: their body, marked QUELLIX_ALWAYS_INLINE, is inlined into a
// copy marked QUELLIX_WITH_POPCNT and into one marked QUELLIX_PLAIN_COPY, and the public function takes
// the first when kHasPopcnt says the processor has the instruction (read once, at start). Both copies
// stay out of line, so the public function is a test and a jump. A build aimed at processors that have
// the instruction (-march=native, -mpopcnt) and every other architecture (arm64's baseline has CNT)
// take the plain copy, which already uses it and is inlined into the public function as before.
#if defined(__x86_64__) && !defined(__POPCNT__)
#define QUELLIX_ALWAYS_INLINE [[gnu::always_inline]] inline
#define QUELLIX_WITH_POPCNT __attribute__((target("popcnt")))
#define QUELLIX_PLAIN_COPY [[gnu::noinline]]
extern const bool kHasPopcnt;
#else
#define QUELLIX_ALWAYS_INLINE [[gnu::always_inline]] inline
#define QUELLIX_WITH_POPCNT
#define QUELLIX_PLAIN_COPY QUELLIX_ALWAYS_INLINE
inline constexpr bool kHasPopcnt = false;
#endif

}  // namespace GameBrixoCore
