/*
 * Builds the decorations that take no presses: drifting clouds and a turning ornament under one
 * sky object, a pool of stars on the home panel, and a frame-rate label. The builders share one
 * helper that makes an image and turns off its hit testing; movement is left to the components
 * added to each object. Positions are computed from the canvas size once, at build time, so the
 * canvas must have its size before these are called.
 */
#include "app/scene/DecorBuilder.h"

#include <string>

#include "app/art/IconShapes.h"
#include "app/art/SpriteFactory.h"
#include "app/scene/PanelWidgets.h"
#include "game/shell/CloudsMove.h"
#include "game/shell/FpsView.h"
#include "game/shell/Rotate.h"
#include "game/shell/StarManager.h"
#include "game/shell/StartController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

struct CloudPlace {
    float x, y;  // from the canvas's centre, in canvas widths and heights
    float width, height;  // canvas units
};
// In the upper part of the screen, above the title, at three heights, so they pass one another.
constexpr CloudPlace kClouds[] = {
    {-0.28f, 0.300f, 240.0f, 70.0f},
    {0.30f, 0.316f, 190.0f, 56.0f},
    {0.02f, 0.290f, 160.0f, 48.0f},
};
constexpr float kOrnamentSize = 56.0f;
constexpr float kStarSize = 44.0f;
const Color kGold = Color::FromBytes(236, 184, 64);

// A decoration: drawn, never hit.
Image* AddDecoration(Scene& scene, SceneObject* parent, const std::string& name, Sprite sprite, Vector2 size,
                     Color color) {
    Image* image = PanelWidgets::AddImage(scene, parent, name, std::move(sprite), size);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void AddClouds(Scene& scene, SceneObject* sky, bool night) {
    // The sprites are white, so this tint alone sets the look: faint and bluish by night (alpha
    // 0.10), stronger white by day (0.55).
    const Color tint = night ? Color(0.75f, 0.8f, 1.0f, 0.10f) : Color(1.0f, 1.0f, 1.0f, 0.55f);
    int n = 0;
    for (const CloudPlace& place : kClouds) {
        // A corner radius of half the height rounds the ends fully: the 240 x 70 cloud gets a
        // radius of 35.
        const Sprite puff = Sprite::RoundedRect(int(place.width), int(place.height), place.height * 0.5f, Color::white);
        Image* cloud =
            AddDecoration(scene, sky, "Cloud" + std::to_string(n++), puff, Vector2(place.width, place.height), tint);
        // Fractions become units from the centre: on a canvas 1000 wide, -0.28 gives x = -280.
        cloud->gameObject()->localPosition = Vector3(place.x * Canvas::width(), place.y * Canvas::height());
        cloud->gameObject()->AddComponent<CloudsMove>();
    }
}

// Mirrors the pause button, in the other top corner.
void AddOrnament(Scene& scene, SceneObject* sky) {
    // The gold is already in the glyph, so the image's own colour stays white to leave it
    // unchanged.
    Image* ornament = AddDecoration(scene, sky, "Ornament", SpriteFactory::Glyph(Icon::Star, int(kOrnamentSize), kGold),
                                    Vector2(kOrnamentSize, kOrnamentSize), Color::white);
    // The centre lies 70 units in from the right and top edges; with half a side of 28, that
    // leaves 42 units clear.
    ornament->gameObject()->localPosition = Vector3(Canvas::width() * 0.5f - 70.0f, Canvas::height() * 0.5f - 70.0f);
    ornament->gameObject()->AddComponent<Rotate>();
}

}  // namespace

void DecorBuilder::AddSky(Scene& scene, SceneObject* parent, bool night) {
    SceneObject* sky = scene.CreateObject("Sky", parent);
    sky->AddComponent<RectSize>(Canvas::size());
    AddClouds(scene, sky, night);
    AddOrnament(scene, sky);
}

void DecorBuilder::AddStars(Scene& scene, SceneObject* homePanel) {
    SceneObject* holder = scene.CreateObject("StarManager", homePanel);
    StarManager* manager = holder->AddComponent<StarManager>();
    const Sprite sparkle = SpriteFactory::Glyph(Icon::Star, int(kStarSize), Color::white);
    for (int i = 0; i < kStarCount; ++i) {
        Image* star = AddDecoration(scene, holder, "Star" + std::to_string(i), sparkle, Vector2(kStarSize, kStarSize),
                                    Color(1.0f, 0.95f, 0.7f, 0.9f));
        star->gameObject()->localScale = Vector3(0.0f, 0.0f, 0.0f);  // unseen until it twinkles
        // The manager's list takes the stars in creation order, Star0 first.
        manager->StarList.emplace_back(star->gameObject()->AddComponent<StartController>());
    }
}

void DecorBuilder::AddFpsOverlay() {
    SceneObject* overlay = SceneObject::Create("FpsView");
    // The overlay outlives scene changes and its label goes with it as a child. Each call makes
    // another overlay, so call this once per run.
    overlay->DontDestroyOnLoad();
    // The label's rectangle: 5 units from the left edge, 40 from the top, 100 x 25.
    overlay->localPosition = Vector3(-Canvas::width() * 0.5f + 5.0f + 50.0f, Canvas::height() * 0.5f - 40.0f - 12.5f);
    Image* plate =
        overlay->AddComponent<Image>(Sprite::RoundedRect(100, 25, 6.0f, Color::white), Color(0.0f, 0.0f, 0.0f, 0.45f));
    plate->size = Vector2(100.0f, 25.0f);
    plate->raycastTarget = false;
    SceneObject* label = SceneObject::Create("Label", overlay);
    Text* text = label->AddComponent<Text>("", 18, Color::white);
    // Centred on the 100-unit plate, a width of 92 starts the left-aligned text 4 units inside its
    // edge.
    text->size = Vector2(92.0f, 25.0f);
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    label->AddComponent<FpsView>();
}

}  // namespace app
