#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/scene/WeakRef.h"

namespace platform {

class Object;

// Original -> copy for every object and component of a tree cloned by Instantiate. Components use it in
// RemapReferences to point their fields at the copies; anything outside the cloned tree maps to itself.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    template <class T>
    T* Remap(T* original) const {
        if (original == nullptr) return nullptr;
        auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    WeakRef<T> Remap(const WeakRef<T>& original) const {
        T* target = original.get();
        return target == nullptr ? WeakRef<T>() : WeakRef<T>(Remap(target));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace platform
