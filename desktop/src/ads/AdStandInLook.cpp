#include "desktop/ads/AdStandInLook.h"

using namespace platform;

namespace desktop {

Font& AdStandInLook::BoldFont() {
    // Made on the first call and kept for the rest of the program, because bold labels hold a
    // pointer to it.
    static Font bold(Font::FindSystemFont("DejaVu Sans:bold"));
    return bold;
}

Color AdStandInLook::Accent(const std::string& network) {
    // The match is exact, so "vexa" gets the second colour like any other name.
    return network == "Vexa" ? Color::FromBytes(140, 92, 234) : Color::FromBytes(61, 123, 234);
}

Image* AdStandInLook::AddImage(SceneObject* parent, const std::string& name, Sprite sprite, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->localPosition = Vector3(at.x, at.y);
    Image* image = object->AddComponent<Image>(std::move(sprite));
    image->size = size;
    image->raycastTarget = false;
    return image;
}

Text* AdStandInLook::AddText(SceneObject* parent, const std::string& name, const std::string& text, int fontSize,
                             Color color, Vector2 at, bool bold) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->localPosition = Vector3(at.x, at.y);
    Text* label = object->AddComponent<Text>(text, fontSize, color);
    if (bold) label->font = &BoldFont();
    return label;
}

void AdStandInLook::AddBadge(SceneObject* parent, float height, Vector2 at) {
    // A height of 20 gives a badge of 36 by 20 with a corner radius of 5 and a label of font size
    // 12.
    const Vector2 size(height * 1.8f, height);
    Image* badge =
        AddImage(parent, "Badge", Sprite::RoundedRect(int(size.x), int(size.y), height * 0.25f, kBadge), size, at);
    AddText(badge->gameObject(), "Label", "Ad", int(height * 0.6f), kBadgeText, Vector2(), true);
}

}  // namespace desktop
