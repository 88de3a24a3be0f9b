#pragma once
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

// The pieces the game's dialog panels are made of, so the pause and game-over panels look alike: a
// dimmed full-screen backdrop that takes every press meant for what lies below, a dark translucent
// plate, texts and labelled buttons.
class PanelParts {
public:
    static constexpr float kButtonHeight = 84.0f;

    // Covers the canvas, dims it and swallows the presses on it.
    static platform::Image* Backdrop(platform::Scene& scene, platform::SceneObject* parent);
    static platform::Image* Plate(platform::Scene& scene, platform::SceneObject* parent, platform::Vector2 size);
    static platform::Text* Label(platform::Scene& scene, platform::SceneObject* parent, const std::string& name,
                                 const std::string& text, int fontSize, float y,
                                 platform::Color color = platform::Color::white);
    // A plate of the button look with its label; a click runs `onClick`.
    static platform::Button* LabelledButton(platform::Scene& scene, platform::SceneObject* parent,
                                            const std::string& label, platform::Vector2 at, float width,
                                            std::function<void()> onClick);
};

}  // namespace app
