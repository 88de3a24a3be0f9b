#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/scene/WeakRef.h"

namespace platform {

class Object;

// Original -> copy for every object and component of a tree cloned by Instantiate. The WeakRef fields
// of the copies are remapped through it by themselves (see CloneSession); a component that holds raw
// pointers into its tree uses it in RemapReferences. Anything outside the cloned tree maps to itself.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    // The copy of `original`; null when it is not part of the cloned tree.
    Object* CopyOf(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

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
