#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/routine/RoutineState.h"
#include "platform/scene/Component.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

// Frame times are sums of float steps: a wait that ends on a frame boundary must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

struct State {
    std::vector<std::unique_ptr<RoutineState>> routines;  // start order
    uint64_t nextId = 1;
    unsigned long long phase = 0;  // counts routine phases, so an end-of-frame wait knows its phase
    int iterating = 0;
    bool hasFinished = false;
};

State& state() {
    static auto* instance = new State();
    return *instance;
}

std::string Describe(const RoutineState& routine) {
    if (routine.owner != nullptr && routine.owner->gameObject() != nullptr) {
        return "routine of '" + routine.owner->gameObject()->name + "'";
    }
    return "routine";
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    State& s = state();
    auto owned = std::make_unique<RoutineState>();
    RoutineState& r = *owned;
    r.id = s.nextId++;
    r.owner = owner;
    r.root = routine.release();
    r.root.promise().state = &r;
    r.leaf = r.root;
    if (owner != nullptr) ++owner->routineCount_;
    s.routines.push_back(std::move(owned));
    const RoutineHandle handle{r.id};
    Step(r);  // runs at once up to its first wait
    return handle;
}

void RoutineScheduler::SetWait(RoutineState& routine, RoutineWait wait) {
    wait.frame = Time::frameCount;
    wait.phase = state().phase;
    routine.wait = wait;
}

void RoutineScheduler::Step(RoutineState& r) {
    r.running = true;
    r.leaf.resume();
    r.running = false;
    if (r.error) {
        try {
            std::rethrow_exception(r.error);
        } catch (const std::bad_alloc&) {
            throw;  // out of memory ends the game before this frame is committed
        } catch (const std::exception& e) {
            Log::Error("Stopped a " + Describe(r) + " after an exception: " + e.what());
        } catch (...) {
            Log::Error("Stopped a " + Describe(r) + " after an exception");
        }
        Finish(r);
    } else if (r.root.done() || r.stopRequested) {
        Finish(r);
    }
}

void RoutineScheduler::Finish(RoutineState& r) {
    if (r.finished) return;
    r.finished = true;
    if (r.owner != nullptr) {
        --r.owner->routineCount_;
        r.owner = nullptr;
    }
    // Destroying the outermost frame destroys the awaited children with it.
    if (r.root) r.root.destroy();
    r.root = {};
    r.leaf = {};
    state().hasFinished = true;
    Compact();
}

void RoutineScheduler::RequestStop(RoutineState& r) {
    if (r.finished) return;
    if (r.running) {
        r.stopRequested = true;  // it is the routine asking: stop when it next suspends
    } else {
        Finish(r);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& r : state().routines) {
        if (r->id == handle.id) {
            RequestStop(*r);
            return;
        }
    }
}

void RoutineScheduler::StopAllFor(Component* owner) {
    State& s = state();
    ++s.iterating;  // Finish must not compact under this loop
    for (size_t i = 0; i < s.routines.size() && owner->routineCount_ > 0; ++i) {
        if (s.routines[i]->owner == owner) RequestStop(*s.routines[i]);
    }
    --s.iterating;
    Compact();
}

bool RoutineScheduler::Due(const RoutineState& r, bool endOfFrame, unsigned long long phase) {
    const RoutineWait& w = r.wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame && w.phase < phase;
    if (endOfFrame || Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return Time::timeAsDouble + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::SecondsRealtime: return Time::realtimeAsDouble + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Until: return w.predicate == nullptr || (*w.predicate)();
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
    MainThread::Require("the routine scheduler");
    State& s = state();
    const unsigned long long phase = ++s.phase;
    ++s.iterating;
    const size_t count = s.routines.size();  // routines started during the phase have just run
    for (size_t i = 0; i < count; ++i) {
        RoutineState& r = *s.routines[i];
        if (r.finished || r.running) continue;
        bool due = false;
        try {
            due = Due(r, endOfFrame, phase);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            Log::Error("Stopped a " + Describe(r) + " whose wait condition threw: " + e.what());
            Finish(r);
            continue;
        }
        if (due) Step(r);
    }
    --s.iterating;
    Compact();
}

void RoutineScheduler::Compact() {
    State& s = state();
    if (s.iterating > 0 || !s.hasFinished) return;
    // A routine may be finished while its own step is still on the stack (running): keep it until then.
    auto& list = s.routines;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return r->finished && !r->running; }),
               list.end());
    s.hasFinished = std::any_of(list.begin(), list.end(), [](const auto& r) { return r->finished; });
}

void RoutineScheduler::Clear() {
    State& s = state();
    ++s.iterating;
    for (size_t i = 0; i < s.routines.size(); ++i) RequestStop(*s.routines[i]);
    --s.iterating;
    Compact();
}

int RoutineScheduler::RunningCount() {
    const auto& list = state().routines;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return !r->finished; }));
}

}  // namespace platform
