#include "platform/scene/ResetRegistry.h"

#include <vector>

namespace platform {
namespace {

// Never destroyed: registrations are made during static initialisation, in any order of files.
std::vector<std::function<void()>>& resets() {
    static auto* instance = new std::vector<std::function<void()>>();
    return *instance;
}

}  // namespace

void ResetRegistry::Add(std::function<void()> reset) {
    if (reset) resets().push_back(std::move(reset));
}

// A reset may register another (a class first seen by a reset): that one runs from the next reset on.
void ResetRegistry::RunAll() {
    const size_t count = resets().size();
    for (size_t i = 0; i < count; ++i) {
        std::function<void()> reset = resets()[i];
        reset();
    }
}

}  // namespace platform
