#pragma once
#include <utility>

namespace platform {

// Run-time state of a component that a clone must not share with its original (playing channels,
// running tweens, objects laid out): copying yields a fresh default value, so the component itself
// can keep the default copy that Instantiate uses.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) : value_() {}
    NotCopied& operator=(const NotCopied&) {
        value_ = T();
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace platform
