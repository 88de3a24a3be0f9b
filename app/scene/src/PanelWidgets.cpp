/*
 * Supplies the building blocks for scenes and dialogs: pictures, themed pictures, texts, buttons,
 * a screen dim and a whole dialog with heading and close button. Themed pictures go through
 * AddThemed, which shows the sprite for the current theme and records the day and night pair in a
 * list, so that a theme controller can swap them later. Buttons are built by making a picture
 * first and passing it to MakeButton. A dialog is built hidden by AddDialog and shown with Open,
 * which needs the root and plate that AddDialog returned.
 */
#include "app/scene/PanelWidgets.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/common/SavedGameKeys.h"
#include "game/shell/SoundController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr float kCanvasMargin = 40.0f;
constexpr float kHeadingFromTop = 78.0f;
constexpr int kHeadingSize = 46;
constexpr int kCloseDiameter = 76;
constexpr float kCloseInset = 54.0f;
const Color kDim(0.0f, 0.0f, 0.0f, 0.55f);

// Does nothing when no SoundController is alive, so buttons also work in a scene without one.
void PlayClick() {
    if (SoundController* sound = SoundController::SoundControlerIns.get()) sound->PlayClickSound();
}

}  // namespace

// Created on first use and kept until the program ends, because AddText stores a pointer to it in
// each bold label.
Font& PanelWidgets::BoldFont() {
    static Font bold(Font::FindSystemFont("DejaVu Sans:bold"));
    return bold;
}

bool PanelWidgets::Night() { return IsNightTheme(); }

// Pictures take no presses from the start, so decoration does not block a button behind it.
// MakeButton and AddDim switch this back on for the images that need it.
Image* PanelWidgets::AddImage(Scene& scene, SceneObject* parent, const std::string& name, Sprite sprite, Vector2 size) {
    Image* image = scene.CreateObject(name, parent)->AddComponent<Image>(std::move(sprite));
    image->size = size;
    image->raycastTarget = false;
    return image;
}

// Records the pair directly in the controller's list. The overload below takes a bare list, for a
// builder that gathers its entries before it hands them to a controller.
Image* PanelWidgets::AddThemed(Scene& scene, SceneObject* parent, const std::string& name, Sprite day, Sprite night,
                               Vector2 size, NightOrDayImageController& theme) {
    return AddThemed(scene, parent, name, std::move(day), std::move(night), size, theme.NightDayList);
}

Image* PanelWidgets::AddThemed(Scene& scene, SceneObject* parent, const std::string& name, Sprite day, Sprite night,
                               Vector2 size, std::vector<NightOrDayImageController::ObjectNightDay>& themed) {
    // The chosen sprite is copied here, not moved, because both are still needed for the entry;
    // the moves below must stay after this line.
    Image* image = AddImage(scene, parent, name, Night() ? night : day, size);
    NightOrDayImageController::ObjectNightDay entry;
    entry.gameObjectNightDay = image->gameObject();
    entry.DayIm = std::move(day);
    entry.nightIm = std::move(night);
    themed.push_back(std::move(entry));
    return image;
}

Text* PanelWidgets::AddText(Scene& scene, SceneObject* parent, const std::string& name, const std::string& text,
                            int fontSize, Color color, bool bold) {
    Text* label = scene.CreateObject(name, parent)->AddComponent<Text>(text, fontSize, color);
    if (bold) label->font = &BoldFont();
    return label;
}

// AddImage leaves presses off, so without this switch the button would never be hit.
Button* PanelWidgets::MakeButton(Image* picture) {
    picture->raycastTarget = true;
    return picture->gameObject()->AddComponent<Button>();
}

Button* PanelWidgets::AddRoundButton(Scene& scene, SceneObject* parent, const std::string& name, Icon icon,
                                     SpriteFactory::Accent accent, int diameter, NightOrDayImageController& theme) {
    const Vector2 size{float(diameter), float(diameter)};
    Image* picture = AddThemed(
        scene, parent, name, SpriteFactory::RoundButton(icon, diameter, SpriteFactory::AccentColor(accent, false)),
        SpriteFactory::RoundButton(icon, diameter, SpriteFactory::AccentColor(accent, true)), size, theme);
    return MakeButton(picture);
}

Button* PanelWidgets::AddPillButton(Scene& scene, SceneObject* parent, const std::string& name,
                                    const std::string& label, SpriteFactory::Accent accent, Vector2 size,
                                    NightOrDayImageController& theme, const Icon* icon) {
    const int w = int(size.x), h = int(size.y);
    Image* picture =
        AddThemed(scene, parent, name, SpriteFactory::PillButton(w, h, SpriteFactory::AccentColor(accent, false)),
                  SpriteFactory::PillButton(w, h, SpriteFactory::AccentColor(accent, true)), size, theme);
    const int fontSize = int(size.y * 0.4f);
    Text* text = AddText(scene, picture->gameObject(), "Label", label, fontSize, Color::white);
    // A null icon leaves the label in the middle. With one, a pill of 300 by 100 gets a glyph 50
    // wide centred at -150 + 62 = -88, so it spans -113 to -63, and the label's centre moves 30 to
    // the right.
    if (icon != nullptr) {
        const float side = size.y * 0.5f;
        Image* glyph = AddImage(scene, picture->gameObject(), "Icon",
                                SpriteFactory::Glyph(*icon, int(side), Color::white), Vector2(side, side));
        // The icon at the pill's left end, the label centred in the rest.
        glyph->gameObject()->localPosition = Vector3(-size.x * 0.5f + size.y * 0.62f, 0.0f);
        text->gameObject()->localPosition = Vector3(size.y * 0.3f, 0.0f);
    }
    return MakeButton(picture);
}

// The sound starts before the action runs, so an action that hides the panel or leaves the scene
// cannot come ahead of it.
void PanelWidgets::OnClickWithSound(Button& button, std::function<void()> action) {
    button.onClick.AddListener([action = std::move(action)] {
        PlayClick();
        action();
    });
}

// The result is capped at 1, so a dialog is shrunk to fit but never enlarged. On a canvas of 720
// by 1280 the room is 640 by 1200, and a dialog of 800 by 1000 gets min(1, 0.8, 1.2) = 0.8. Both
// sides of the size must be above zero, as they are divisors.
float PanelWidgets::FitScale(Vector2 size) {
    const Vector2 room = Canvas::size() - Vector2(kCanvasMargin, kCanvasMargin) * 2.0f;
    return std::min({1.0f, room.x / size.x, room.y / size.y});
}

Image* PanelWidgets::AddDim(Scene& scene, SceneObject* parent, const std::string& name) {
    Image* dim = AddImage(scene, parent, name, Sprite(), Canvas::size());
    dim->color = kDim;
    dim->raycastTarget = true;  // the game below takes no press while it shows
    return dim;
}

namespace {

// The heading's width in canvas units, as its font sets it at one pixel a unit; estimated from its
// length when the font cannot say.
float HeadingWidth(const Text& heading) {
    Font& font = heading.font != nullptr ? *heading.font : Font::Default();
    const std::optional<Font::Extent> extent = font.Measure(heading.text, heading.fontSize);
    // Takes 0.6 of the font size for each character: 10 letters at size 46 count as 276 wide.
    if (!extent) return float(heading.text.size()) * float(heading.fontSize) * 0.6f;
    return float(extent->width);
}

}  // namespace

// The objects nest as root, "Fit", plate. The scale that fits the canvas sits on "Fit" and not on
// the plate, because Open animates the plate's own scale from 0 to 1 and would overwrite it there.
PanelWidgets::Dialog PanelWidgets::AddDialog(Scene& scene, SceneObject* parent, const std::string& name, Vector2 size,
                                             const std::string& heading, Icon icon, NightOrDayImageController& theme) {
    Dialog dialog;
    dialog.root = AddDim(scene, parent, name)->gameObject();
    SceneObject* fit = scene.CreateObject("Fit", dialog.root);
    const float scale = FitScale(size);
    fit->localScale = Vector3(scale, scale, 1.0f);
    dialog.plate = AddThemed(scene, fit, "Plate", SpriteFactory::DialogPlate(int(size.x), int(size.y), false),
                             SpriteFactory::DialogPlate(int(size.x), int(size.y), true), size, theme)
                       ->gameObject();

    const float top = size.y * 0.5f;
    Text* title = AddText(scene, dialog.plate, "Heading", heading, kHeadingSize, Color::white);
    title->gameObject()->localPosition = Vector3(24.0f, top - kHeadingFromTop);
    // For a heading 200 wide centred at 24, the glyph's centre falls at 24 - 100 - 40 = -116.
    // Being 56 wide it ends at -88, which leaves 12 before the text begins at -76.
    Image* glyph = AddImage(scene, dialog.plate, "HeadingIcon", SpriteFactory::Glyph(icon, 56, Color::white),
                            Vector2(56.0f, 56.0f));
    // Just before the heading, a small gap from its first letter.
    glyph->gameObject()->localPosition = Vector3(24.0f - HeadingWidth(*title) * 0.5f - 40.0f, top - kHeadingFromTop);

    Button* close =
        AddRoundButton(scene, dialog.plate, "Close", Icon::Close, SpriteFactory::Accent::Close, kCloseDiameter, theme);
    close->gameObject()->localPosition = Vector3(size.x * 0.5f - kCloseInset, top - kCloseInset);
    // The handler holds the root weakly, so a press after the object is gone does nothing.
    WeakRef<SceneObject> root = dialog.root;
    OnClickWithSound(*close, [root] {
        if (SceneObject* o = root.get()) o->SetActive(false);
    });
    dialog.root->SetActive(false);
    return dialog;
}

// The plate is shrunk to nothing before the root is shown, so it does not flash at full size, and
// each opening plays the pop again. OutBack carries the scale a little past 1 before it settles.
void PanelWidgets::Open(const Dialog& dialog) {
    dialog.plate->localScale = Vector3(0.0f, 0.0f, 1.0f);
    dialog.root->SetActive(true);
    Tween::Scale(dialog.plate, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace app
