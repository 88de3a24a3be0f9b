/*
 * Builds the settings dialog: a sound row and a theme row, each a label with a round switch, above
 * three links. The links are wired here to methods of the SoundController, while the two switches
 * are returned without listeners for the caller to bind. The sound switch's picture is also given
 * to the SoundController.
 */
#include "app/scene/SettingsPanelBuilder.h"

using namespace platform;

namespace app {

using namespace game;

using Accent = SpriteFactory::Accent;

namespace {

constexpr int kSwitchDiameter = 88;
constexpr float kSwitchX = 196.0f;
constexpr float kSoundRowY = 168.0f;
constexpr float kThemeRowY = 58.0f;
constexpr float kFirstLinkY = -64.0f;
// With links 80 high this leaves 18 between them; the third one sits at -64 - 2 * 98 = -260.
constexpr float kLinkPitch = 98.0f;
const Vector2 kLinkSize(440.0f, 80.0f);

void AddRowLabel(Scene& scene, SceneObject* plate, const char* name, const char* text, float y) {
    Text* label = PanelWidgets::AddText(scene, plate, name, text, 38, Color::white);
    label->size = Vector2(320.0f, 80.0f);
    label->alignment = TextAnchor::MiddleLeft;
    // The left edge is at -240 and half the width of 320 is added to reach the centre, so both
    // labels begin on the same line whatever their text.
    label->gameObject()->localPosition = Vector3(-240.0f + 160.0f, y);
}

Button* AddSoundSwitch(Scene& scene, SceneObject* plate, SoundController& sound) {
    // Reads the sound-on sprite as it is now, so the controller's pictures must be set before this
    // panel is built.
    Image* picture = PanelWidgets::AddImage(scene, plate, "SoundSwitch", sound.OnSp,
                                            Vector2(float(kSwitchDiameter), float(kSwitchDiameter)));
    picture->gameObject()->localPosition = Vector3(kSwitchX, kSoundRowY);
    // Gives the controller this switch's image, so that it can reach the picture without looking
    // it up.
    sound.BtSound2 = picture;
    return PanelWidgets::MakeButton(picture);
}

Button* AddThemeSwitch(Scene& scene, SceneObject* plate, NightOrDayImageController& theme) {
    const Vector2 size{float(kSwitchDiameter), float(kSwitchDiameter)};
    // The day and night pictures are both passed in, so the theme controller can swap them: a sun
    // by day, a moon by night.
    Image* picture = PanelWidgets::AddThemed(
        scene, plate, "ThemeSwitch",
        SpriteFactory::RoundButton(Icon::Sun, kSwitchDiameter, SpriteFactory::AccentColor(Accent::Day, false)),
        SpriteFactory::RoundButton(Icon::Moon, kSwitchDiameter, SpriteFactory::AccentColor(Accent::Night, true)), size,
        theme);
    picture->gameObject()->localPosition = Vector3(kSwitchX, kThemeRowY);
    return PanelWidgets::MakeButton(picture);
}

// A link of the effects player, called through a handle: the player may be gone when it is pressed.
// The links that click (rating, privacy) click by themselves; the more-games link stays silent.
void AddLink(Scene& scene, SceneObject* plate, NightOrDayImageController& theme, int index, const char* name,
             const char* label, Icon icon, SoundController& sound, void (SoundController::*open)()) {
    Button* link = PanelWidgets::AddPillButton(scene, plate, name, label, Accent::Link, kLinkSize, theme, &icon);
    link->gameObject()->localPosition = Vector3(0.0f, kFirstLinkY - kLinkPitch * float(index));
    WeakRef<SoundController> links = &sound;
    // The method to call is captured as a member pointer, so one listener body serves all three
    // links.
    link->onClick.AddListener([links, open] {
        if (SoundController* s = links.get()) (s->*open)();
    });
}

}  // namespace

SettingsPanelBuilder::Settings SettingsPanelBuilder::Build(Scene& scene, SceneObject* parent,
                                                           NightOrDayImageController& theme, SoundController& sound) {
    Settings settings;
    settings.dialog = PanelWidgets::AddDialog(scene, parent, "SettingsPanel", Vector2(kWidth, kHeight), "Settings",
                                              Icon::Gear, theme);
    SceneObject* plate = settings.dialog.plate;
    AddRowLabel(scene, plate, "SoundLabel", "Sound", kSoundRowY);
    // Returned unbound: a press does nothing until the caller adds a listener.
    settings.sound = AddSoundSwitch(scene, plate, sound);
    AddRowLabel(scene, plate, "ThemeLabel", "Day / night", kThemeRowY);
    settings.theme = AddThemeSwitch(scene, plate, theme);
    AddLink(scene, plate, theme, 0, "RateLink", "Rate us", Icon::Star, sound, &SoundController::Rating);
    AddLink(scene, plate, theme, 1, "MoreGamesLink", "More games", Icon::Games, sound, &SoundController::MoreGame);
    AddLink(scene, plate, theme, 2, "PrivacyLink", "Privacy policy", Icon::Shield, sound, &SoundController::PP);
    return settings;
}

}  // namespace app
