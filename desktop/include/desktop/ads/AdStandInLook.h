#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace desktop {

// The look the desktop ad stand-ins share: plainly a test advertisement in the neutral colours of an ad
// network, not the game's, and finished enough that nobody takes it for a fault of the game.
class AdStandInLook {
public:
    static platform::Font& BoldFont();

    // The network's own colour ("AdMob" blue, "Vexa" violet).
    static platform::Color Accent(const std::string& network);
    static constexpr platform::Color kBadge = platform::Color::FromBytes(242, 194, 48);
    static constexpr platform::Color kBadgeText = platform::Color::FromBytes(48, 38, 0);

    // A child image that takes no pointer hits, `size` units at `at` in its parent.
    static platform::Image* AddImage(platform::SceneObject* parent, const std::string& name, platform::Sprite sprite,
                                     platform::Vector2 size, platform::Vector2 at);
    static platform::Text* AddText(platform::SceneObject* parent, const std::string& name, const std::string& text,
                                   int fontSize, platform::Color color, platform::Vector2 at, bool bold = false);
    // The small yellow "Ad" mark every ad carries, `height` units high.
    static void AddBadge(platform::SceneObject* parent, float height, platform::Vector2 at);
};

}  // namespace desktop
