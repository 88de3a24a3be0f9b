#pragma once
#include <cstdlib>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/scene/Component.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WeakRef.h"

namespace game {

// Base of components of which the app keeps exactly one (ads, promotion, the saved board):
//     class AdsManager : public PersistentSingleton<AdsManager> { ... };
//     AdsManager::Instance()->ShowBanner();
// Instance() returns the live instance, finds one in the loaded scenes, or creates one on a new scene
// object. The first instance keeps its object across scene loads; a later duplicate (for example the
// copy in a scene that is loaded again) destroys its object as it is created, before its own Awake, so
// the derived class's Awake, OnEnable, Start and OnDestroy run only for the instance that is kept.
template <class T>
class PersistentSingleton : public platform::Component {
public:
    static T* Instance() {
        if (T* live = instance_.get()) return live;
        if (T* found = platform::FindObjectOfType<T>()) return found;
        platform::SceneObject* holder = platform::SceneObject::Create(TypeName());
        return holder->AddComponent<T>();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    bool ShouldAwake() override {
        if (T* live = instance_.get(); live != nullptr && live != static_cast<T*>(this)) {
            platform::Destroy(gameObject());
            return false;
        }
        // Registered with the first instance (a member of a class template is made only where it is
        // used): every Runtime::Reset forgets the instance from then on.
        [[maybe_unused]] static const platform::RestoredOnReset classState{instance_};
        instance_ = static_cast<T*>(this);
        gameObject()->DontDestroyOnLoad();
        return true;
    }

private:
    // The holder object is named after the class, as it would be when placed in a scene by hand.
    static std::string TypeName() {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable != nullptr ? readable : typeid(T).name();
        std::free(readable);
        return name;
    }
    inline static platform::WeakRef<T> instance_;
};

}  // namespace game
