#pragma once
#include <unordered_map>
#include <utility>

namespace platform {

class CloneMap;
class Object;

// Automatic remap of the handles in a clone. While Instantiate copies a tree, one session is active on
// the main thread. Every WeakRef that gets its value from another WeakRef while a component is being
// copied (a field, an element of a container the component owns, a capture of a copied callback)
// records itself here, and forgets itself again when it is destroyed; so once the tree is copied only
// the handles that live on in the copies are left, and RemapAll points each of them whose target was
// copied at that copy. A handle to anything outside the copied tree keeps its target.
//
// Outside Instantiate a WeakRef pays one thread-local read per copy and per destruction, nothing more.
// Other threads never see a session: it is per thread, and only the main thread clones.
class CloneSession {
public:
    // Points the WeakRef at `ref` at the copy of its target, when the session knows one.
    using Remapper = void (*)(void* ref, const CloneSession& session);

    // Becomes this thread's active session (an earlier one, if any, is active again afterwards).
    explicit CloneSession(const CloneMap& map);
    ~CloneSession();
    CloneSession(const CloneSession&) = delete;
    CloneSession& operator=(const CloneSession&) = delete;

    // Runs `copy` (one component's copy) with the session recording the handles it makes.
    template <class Copy>
    auto Record(Copy&& copy) {
        struct Scope {
            bool& flag;
            explicit Scope(bool& f) : flag(f) { flag = true; }
            ~Scope() { flag = false; }
        } scope(recording_);
        return std::forward<Copy>(copy)();
    }

    // After the whole tree is copied and the map filled: remaps every recorded handle still alive and
    // ends the session.
    void RemapAll();

    // The copy of `original` in this clone; null when it was not copied.
    Object* CopyOf(const Object* original) const;

    // Called by WeakRef; cheap no-ops while no session is active on this thread.
    static void Track(void* ref, Remapper remap) {
        if (active_ != nullptr && active_->recording_) active_->refs_[ref] = remap;
    }
    static void Untrack(void* ref) {
        for (CloneSession* s = active_; s != nullptr; s = s->previous_) s->refs_.erase(ref);
    }

private:
    void End();

    static inline thread_local constinit CloneSession* active_ = nullptr;

    const CloneMap& map_;
    CloneSession* previous_ = nullptr;
    bool ended_ = false;
    bool recording_ = false;
    std::unordered_map<void*, Remapper> refs_;
};

}  // namespace platform
