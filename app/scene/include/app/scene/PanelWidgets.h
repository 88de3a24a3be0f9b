#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/art/SpriteFactory.h"
#include "game/shell/NightOrDayImageController.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

// The pieces the shell's panels are made of (plates, texts, round and labelled buttons, dialogs), so
// every panel looks and behaves alike: a button tints when pressed and clicks when sound is on, a
// dialog dims the game behind it, takes every press meant for it and pops its plate in.
//
// Pictures that follow the theme are shown in the stored theme's version at once and listed on the
// theme controller, which swaps them when the theme changes.
class PanelWidgets {
public:
    static constexpr float kPopSeconds = 0.15f;

    static platform::Font& BoldFont();
    static bool Night();

    static platform::Image* AddImage(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                                     platform::Sprite sprite, platform::Vector2 size);
    // An image with a day and a night picture, listed on `theme`.
    static platform::Image* AddThemed(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                                      platform::Sprite day, platform::Sprite night, platform::Vector2 size,
                                      game::NightOrDayImageController& theme);
    // The same, listed in `themed` for a theme controller made later.
    static platform::Image* AddThemed(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                                      platform::Sprite day, platform::Sprite night, platform::Vector2 size,
                                      std::vector<game::NightOrDayImageController::ObjectNightDay>& themed);
    static platform::Text* AddText(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                                   const std::string& text, int fontSize, platform::Color color, bool bold = true);

    // A button over the image: it takes the presses and tints the image while pressed.
    static platform::Button* MakeButton(platform::Image* picture);
    // A round button with an icon in an accent colour of each theme.
    static platform::Button* AddRoundButton(platform::Scene& scene, platform::SceneObject* parent,
                                            const std::string& name, Icon icon, SpriteFactory::Accent accent,
                                            int diameter, game::NightOrDayImageController& theme);
    // A pill with a white label and, when `icon` is given, the icon before it.
    static platform::Button* AddPillButton(platform::Scene& scene, platform::SceneObject* parent,
                                           const std::string& name, const std::string& label,
                                           SpriteFactory::Accent accent, platform::Vector2 size,
                                           game::NightOrDayImageController& theme, const Icon* icon = nullptr);
    // `action` after the click sound, on click.
    static void OnClickWithSound(platform::Button& button, std::function<void()> action);

    // The full-canvas dim behind a dialog or panel: it takes every press meant for the game below.
    static platform::Image* AddDim(platform::Scene& scene, platform::SceneObject* parent, const std::string& name);

    struct Dialog {
        platform::SceneObject* root = nullptr;  // the full-screen dim that takes every press, hidden
        platform::SceneObject* plate = nullptr;  // the dialog's plate, popped in when opened
    };
    // A hidden dialog of `size` (shrunk to fit a small canvas) with its heading (icon and title) and a
    // close button in its top right corner that hides it.
    static Dialog AddDialog(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                            platform::Vector2 size, const std::string& heading, Icon icon,
                            game::NightOrDayImageController& theme);
    // Shows the dialog and pops its plate in from nothing.
    static void Open(const Dialog& dialog);
    // How much a panel designed at `size` is shrunk so it fits the canvas with a margin (at most 1).
    static float FitScale(platform::Vector2 size);
};

}  // namespace app
