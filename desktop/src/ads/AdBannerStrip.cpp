/*
 * Builds the strip that stands for a banner ad: a flat plate of the ad's size with a hairline, a
 * badge and a label, kept across scene loads. Offsets are measured from the plate's centre, and
 * badge and text are sized from its height, so other ad sizes keep the proportions.
 */
#include "desktop/ads/AdBannerStrip.h"

#include "desktop/ads/AdStandInLook.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace desktop {

using namespace game;

namespace {

constexpr Color kStrip = Color::FromBytes(248, 249, 251);
constexpr Color kRim = Color::FromBytes(206, 211, 222);
constexpr Color kText = Color::FromBytes(60, 66, 82);

}  // namespace

SceneObject* AdBannerStrip::Build(AdSize size, AdPosition position) {
    SceneObject* strip = SceneObject::Create(kObjectName);
    strip->DontDestroyOnLoad();
    const float edge = (Canvas::height() - size.height) * 0.5f;
    // The centre lies half a strip inside the canvas edge: on a canvas 1280 high, a strip of 100
    // gets (1280 - 100) / 2 = 590, negated at the bottom.
    strip->localPosition = Vector3(0.0f, position == AdPosition::Bottom ? -edge : edge);
    Image* plate = strip->AddComponent<Image>(Sprite(), kStrip);
    plate->size = Vector2(size.width, size.height);

    // A hairline on the side that faces the game.
    const float rimY = (position == AdPosition::Bottom ? 1.0f : -1.0f) * (size.height * 0.5f - 1.0f);
    AdStandInLook::AddImage(strip, "Rim", Sprite(), Vector2(size.width, 2.0f), Vector2(0.0f, rimY))->color = kRim;

    const float badge = size.height * 0.32f;
    AdStandInLook::AddBadge(strip, badge, Vector2(-size.width * 0.5f + badge * 1.6f, 0.0f));
    AdStandInLook::AddText(strip, "Label", "Test advertisement \u00b7 AdMob banner", int(size.height * 0.27f), kText,
                           Vector2(badge * 0.9f, 0.0f));
    return strip;
}

}  // namespace desktop
