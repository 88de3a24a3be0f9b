#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/scene/CloneSession.h"
#include "platform/scene/Object.h"

namespace platform {

// A non-owning reference to a scene object or component that knows whether its target still exists:
// get() returns null from the moment the target is destroyed. This is how game code asks "if it no
// longer exists". Cheap to copy; checking costs one look-up in the instance registry (main thread).
//
// In a clone: a WeakRef held by a copied component (a field, an element of a container the component
// owns) that points into the copied tree points at the copy of its target, without any code in the
// component (see CloneSession). One that points outside the tree keeps its target.
//
// Off the main thread a WeakRef may be copied and destroyed (to carry an owner along with some work),
// never dereferenced or tested.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}  // NOLINT: `WeakRef<X> r = nullptr;` reads naturally
    WeakRef(T* target) : ptr_(target), id_(target ? target->GetInstanceID() : 0) {}  // NOLINT
    template <class U>
    WeakRef(const WeakRef<U>& other) : WeakRef(static_cast<T*>(other.get())) {  // NOLINT: upcasts
        Track();
    }
    WeakRef(const WeakRef& other) : ptr_(other.ptr_), id_(other.id_) { Track(); }
    WeakRef(WeakRef&& other) noexcept : ptr_(other.ptr_), id_(other.id_) { Track(); }
    // Assigning a handle to itself copies its fields onto themselves and records it once more: harmless.
    WeakRef& operator=(const WeakRef& other) {  // NOLINT(bugprone-unhandled-self-assignment)
        ptr_ = other.ptr_;
        id_ = other.id_;
        Track();
        return *this;
    }
    WeakRef& operator=(WeakRef&& other) noexcept { return *this = static_cast<const WeakRef&>(other); }
    ~WeakRef() { CloneSession::Untrack(this); }

    T* get() const { return ptr_ != nullptr && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The id of the referenced object (kept after it is destroyed; 0 for an empty WeakRef).
    uint64_t id() const { return id_; }
    void reset() {
        ptr_ = nullptr;
        id_ = 0;
    }

    // Two WeakRefs are equal when they refer to the same object (dead or alive).
    bool operator==(const WeakRef& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Track() { CloneSession::Track(this, &RemapInSession); }

    // A copy of another type (a clone made by an overridden Clone) is not this handle's kind of
    // target: the handle then keeps the original.
    static void RemapInSession(void* self, const CloneSession& session) {
        auto& ref = *static_cast<WeakRef*>(self);
        T* target = ref.get();
        if (target == nullptr) return;
        if (T* copy = dynamic_cast<T*>(session.CopyOf(target))) ref = WeakRef(copy);
    }

    T* ptr_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace platform
