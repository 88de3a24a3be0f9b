#include "platform/scene/CloneSession.h"

#include <vector>

#include "platform/scene/CloneMap.h"

namespace platform {

CloneSession::CloneSession(const CloneMap& map) : map_(map), previous_(active_) { active_ = this; }

CloneSession::~CloneSession() { End(); }

void CloneSession::End() {
    if (ended_) return;
    ended_ = true;
    active_ = previous_;
}

// The session ends before the first remap: assigning a handle makes and drops temporaries, which must
// not reach the table being walked.
void CloneSession::RemapAll() {
    std::vector<std::pair<void*, Remapper>> left(refs_.begin(), refs_.end());
    refs_.clear();
    End();
    for (auto& [ref, remap] : left) remap(ref, *this);
}

Object* CloneSession::CopyOf(const Object* original) const { return map_.CopyOf(original); }

}  // namespace platform
