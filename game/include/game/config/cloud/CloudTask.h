#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene/MainThread.h"
#include "platform/scene/Object.h"
#include "platform/scene/WeakRef.h"

namespace game {

namespace cloud {

// The outcome of an asynchronous cloud operation, shared by the operation (which completes it once) and
// whoever waits for it. Completing may happen on any thread; continuations added with
// ContinueWithOnMainThread always run on the main thread, in a later pass of its work queue.
// A main-thread continuation that belongs to a component or scene object names it as its owner, and is
// dropped (never called) when the owner no longer exists by the time it would run. (A continuation
// that runs on the completing thread cannot have an owner: only the main thread may ask whether an
// object still exists.) CloudTask<void> carries no value.
template <typename T>
class CloudTask {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const CloudTask&)>;

    CloudTask() : state_(std::make_shared<State>()) {}

    static CloudTask Completed(Value value = {}) {
        CloudTask task;
        task.Complete(std::move(value));
        return task;
    }
    static CloudTask Failed(std::string why) {
        CloudTask task;
        task.Fail(std::move(why));
        return task;
    }

    // Finished, successfully or not.
    bool IsCompleted() const {
        std::lock_guard lock(state_->mutex);
        return state_->completed;
    }
    bool IsFaulted() const {
        std::lock_guard lock(state_->mutex);
        return state_->faulted;
    }
    // Why a faulted task failed; empty otherwise.
    std::string Error() const {
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }
    // The value of a task completed without fault; a default value otherwise.
    Value Result() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

    // Runs `next` on the thread that completes the task, or right here when it already has.
    void ContinueWith(Continuation next) const {
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->completed) {
                state_->continuations.push_back(std::move(next));
                return;
            }
        }
        next(*this);
    }

    // Runs `next` on the main thread once the task has finished, never inside the current call.
    void ContinueWithOnMainThread(Continuation next) const {
        ContinueWith([next = std::move(next)](const CloudTask& task) {
            platform::MainThread::Post([next, task] { next(task); });
        });
    }
    // The same for work of `owner` (made on the main thread): dropped if the owner is gone by then.
    void ContinueWithOnMainThread(const platform::WeakRef<platform::Object>& owner, Continuation next) const {
        ContinueWith([owner, next = std::move(next)](const CloudTask& task) {
            platform::MainThread::Post(owner, [next, task] { next(task); });
        });
    }

    // The operation's side. Only the first of Complete / Fail counts.
    void Complete(Value value = {}) const { Finish(false, std::move(value), {}); }
    void Fail(std::string why) const { Finish(true, Value{}, std::move(why)); }

private:
    struct State {
        std::mutex mutex;
        bool completed = false;
        bool faulted = false;
        Value value{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    // `why` is moved into the state: clang-tidy 14 does not see a move into a template's member.
    void Finish(bool faulted, Value value, std::string why) const {  // NOLINT(performance-unnecessary-value-param)
        std::vector<Continuation> waiting;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->completed) return;
            state_->completed = true;
            state_->faulted = faulted;
            state_->value = std::move(value);
            state_->error = std::move(why);
            waiting.swap(state_->continuations);
        }
        // Outside the lock: a continuation may look at this task or start the next one.
        for (auto& next : waiting) next(*this);
    }

    std::shared_ptr<State> state_;
};

}  // namespace cloud

}  // namespace game
