/*
 * Makes the shared pieces of a panel: a dimmed backdrop, an opaque plate, a text label and a
 * captioned button. Each function creates its objects under the given parent and returns the
 * component, whose game object can serve as the parent of the next piece. Backdrop and plate work
 * as a pair, since the plate lets presses through and the backdrop catches them.
 */
#include "app/scene/PanelParts.h"

#include <string>

#include "app/art/PictureCache.h"
#include "app/art/SpriteFactory.h"
#include "app/scene/PanelWidgets.h"
#include "platform/render/Sprite.h"

using namespace platform;

namespace app {

using namespace game;

namespace {
const Color kPlateFill = Color::FromBytes(26, 30, 50);
const Color kPlateRim = Color::FromBytes(96, 110, 160);
constexpr float kPlateAlpha = 1.0f;  // opaque: the board behind must not show through the texts
constexpr int kLabelSize = 36;
}  // namespace

Image* PanelParts::Backdrop(Scene& scene, SceneObject* parent) {
    return PanelWidgets::AddDim(scene, parent, "Backdrop");
}

Image* PanelParts::Plate(Scene& scene, SceneObject* parent, Vector2 size) {
    const int width = int(size.x), height = int(size.y);
    // The key carries the size in whole pixels, so a plate of 500 by 520 is kept under
    // "panel_plate,500,520". Colours, rim and corner radius are not in the key; if one of them
    // ever varies between plates, it has to join the key.
    const Sprite plate = PictureCache::Get("panel_plate," + std::to_string(width) + "," + std::to_string(height), [=] {
        return Sprite::RoundedRect(width, height, 28.0f, kPlateFill, 4.0f, kPlateRim, "panel_plate");
    });
    Image* image =
        scene.CreateObject("Plate", parent)->AddComponent<Image>(plate, Color(1.0f, 1.0f, 1.0f, kPlateAlpha));
    image->size = size;
    image->raycastTarget = false;  // the backdrop behind it takes the presses
    return image;
}

Text* PanelParts::Label(Scene& scene, SceneObject* parent, const std::string& name, const std::string& text,
                        int fontSize, float y, Color color) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->localPosition = Vector3(0.0f, y);
    return o->AddComponent<Text>(text, fontSize, color);
}

// The object's name comes from the caption, so "Replay" makes "ReplayButton". The handler is bound
// as given, without the click sound that PanelWidgets::OnClickWithSound adds.
Button* PanelParts::LabelledButton(Scene& scene, SceneObject* parent, const std::string& label, Vector2 at, float width,
                                   std::function<void()> onClick) {
    SceneObject* o = scene.CreateObject(label + "Button", parent);
    o->localPosition = Vector3(at.x, at.y);
    Image* plate = o->AddComponent<Image>(SpriteFactory::Panel(int(width), int(kButtonHeight)));
    plate->size = Vector2(width, kButtonHeight);
    Button* button = o->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    scene.CreateObject("Label", o)->AddComponent<Text>(label, kLabelSize, Color::white);
    return button;
}

}  // namespace app
