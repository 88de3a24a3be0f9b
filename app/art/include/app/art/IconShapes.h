#pragma once
#include "platform/math/Vector2.h"

namespace app {

// The pictures on the game's buttons, each a shape a player knows at a glance.
enum class Icon {
    Trophy,
    Star,
    Gear,
    Speaker,
    SpeakerOff,
    Sun,
    Moon,
    Close,
    Play,
    Shield,
    Games,
    // The item bar: the bomb, the change-blocks arrows, the single cell, the video badge, the used mark.
    Bomb,
    ChangeBlocks,
    SingleCell,
    Video,
    Used
};

// The icons' outlines as signed distance fields: for a point of the icon's square (x and y in -1..1,
// y up) the distance to the outline in the same units, negative inside. A field can be drawn at any
// size with smooth edges (SpriteFactory draws them), and a shadow is the same field shifted.
class IconShapes {
public:
    static float Distance(Icon icon, platform::Vector2 p);

    // The primitives the icons are made of, public so their sign conventions can be checked.
    static float CircleDistance(platform::Vector2 p, platform::Vector2 centre, float radius);
    static float BoxDistance(platform::Vector2 p, platform::Vector2 centre, platform::Vector2 half, float radius);
    // A stroke of `halfWidth` around the segment a-b, with round ends.
    static float SegmentDistance(platform::Vector2 p, platform::Vector2 a, platform::Vector2 b, float halfWidth);
    // A simple polygon (either winding); `count` corners.
    static float PolygonDistance(platform::Vector2 p, const platform::Vector2* corners, int count);
};

}  // namespace app
