#pragma once
#include <cstdint>

#include "platform/scene/Object.h"

namespace platform {

// A non-owning reference to a scene object or component that knows whether its target still exists:
// get() returns null from the moment the target is destroyed. This is how game code asks "if it no
// longer exists". Cheap to copy; checking costs one look-up in the instance registry.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}  // NOLINT: `WeakRef<X> r = nullptr;` reads naturally
    WeakRef(T* target) : ptr_(target), id_(target ? target->GetInstanceID() : 0) {}  // NOLINT
    template <class U>
    WeakRef(const WeakRef<U>& other) : WeakRef(static_cast<T*>(other.get())) {}  // NOLINT: upcasts

    T* get() const { return ptr_ != nullptr && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The id of the referenced object (kept after it is destroyed; 0 for an empty WeakRef).
    uint64_t id() const { return id_; }
    void reset() { ptr_ = nullptr; id_ = 0; }

    // Two WeakRefs are equal when they refer to the same object (dead or alive).
    bool operator==(const WeakRef& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace platform
