#pragma once
#include "game/ads/sdk/AdSize.h"
#include "game/ads/sdk/MobileAdsTypes.h"
#include "platform/scene/SceneObject.h"

namespace desktop {

// The banner a desktop stand-in draws: a strip of the banner's size across the canvas at its top or
// bottom edge, kept across scene loads and drawn over the game, reading "Test advertisement · AdMob
// banner". Like a real banner it takes the pointer presses that land on it.
class AdBannerStrip {
public:
    static constexpr const char* kObjectName = "AdBanner";

    // A new strip, shown.
    static platform::SceneObject* Build(game::AdSize size, game::AdPosition position);
};

}  // namespace desktop
