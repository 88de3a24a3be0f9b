#include "engine/PopcountDispatch.h"

namespace GameBrixoCore {

#if defined(__x86_64__) && !defined(__POPCNT__)
// Read before main(); a static initialiser of another file that evaluates a board before this one
// has run reads false and takes the plain copy, which gives the same result.
const bool kHasPopcnt = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

}  // namespace GameBrixoCore
