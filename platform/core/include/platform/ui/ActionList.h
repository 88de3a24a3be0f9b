#pragma once
#include <functional>
#include <vector>

namespace platform {

// The actions bound to a UI event (a button's click, a slider's change), called in the order added.
// A listener may add or clear listeners while the list runs: listeners added then run from the next
// Invoke, and clearing stops the current run after the listener that cleared.
template <class... Args>
class ActionList {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() {
        listeners_.clear();
        ++generation_;
    }
    int listenerCount() const { return int(listeners_.size()); }

    void Invoke(Args... args) {
        const size_t count = listeners_.size();
        const unsigned generation = generation_;
        for (size_t i = 0; i < count && generation == generation_ && i < listeners_.size(); ++i) {
            Listener listener = listeners_[i];  // the call may reallocate the list
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
    unsigned generation_ = 0;
};

}  // namespace platform
