/*
 * Separates the second network's start-up outcome into two callbacks, which VexaAdvertisement
 * implements.
 */
#pragma once
#include <string>

#include "game/ads/sdk/VexaTypes.h"

namespace game {

// Hears how VexaSdk::Initialize ended.
class VexaInitializationListener {
public:
    // Virtual, so deleting through this interface destroys the whole implementer.
    virtual ~VexaInitializationListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VexaInitializationError error, const std::string& message) = 0;
};

}  // namespace game
