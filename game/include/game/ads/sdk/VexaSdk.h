#pragma once
#include <string>

#include "game/ads/sdk/VexaInitializationListener.h"
#include "game/ads/sdk/VexaLoadListener.h"
#include "game/ads/sdk/VexaShowListener.h"

namespace game {

// The second ad network's SDK as the game uses it. The network knows the app by its game id and each
// ad format by a placement id: a placement is loaded, then shown once (a second show needs a new load).
// Reached through AdSdks. Main thread only.
//
// Listeners are called on the main thread, never inside the call that caused them. The SDK keeps the
// listener pointers it is given until it has called them; a listener that is also a scene object or
// component is not called once it has been destroyed.
class VexaSdk {
public:
    virtual ~VexaSdk() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, VexaInitializationListener* listener) = 0;
    virtual void Load(const std::string& placementId, VexaLoadListener* listener) = 0;
    virtual void Show(const std::string& placementId, VexaShowListener* listener) = 0;
};

}  // namespace game
