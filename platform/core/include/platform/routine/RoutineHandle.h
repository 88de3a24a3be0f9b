#pragma once
#include <cstdint>

namespace platform {

// Names one started routine, for StopRoutine. An empty handle (id 0) names nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
