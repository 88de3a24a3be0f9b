#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

// Draws the game's pictures at start-up: the piece cells in their colours, the empty-cell looks of
// the day and night themes, the board frame and the panel/button plate.
class SpriteFactory {
public:
    static constexpr int kCellPixels = 64;  // about the size a cell is shown at (54 units)

    // The piece colours, in the order of the game driver's sprite list.
    static const std::vector<platform::Color>& PieceColors();
    // One sprite per piece colour: a rounded square lit from the top left with a light rim.
    static std::vector<platform::Sprite> PieceSprites();
    static platform::Sprite PieceCell(platform::Color base, std::string name);
    static platform::Sprite DayCell();
    static platform::Sprite NightCell();
    static platform::Sprite Frame(platform::Color fill, platform::Color rim);
    // A button or panel plate drawn at the size it is shown at, so its corners stay round.
    static platform::Sprite Panel(int width, int height);

    // Tints used with the sprites above.
    static platform::Color DayBackground() { return platform::Color::FromBytes(236, 228, 214); }
    static platform::Color NightBackground() { return platform::Color::FromBytes(22, 26, 44); }
    static platform::Color HighlightTint() { return platform::Color(1.0f, 1.0f, 1.0f, 0.55f); }
    static platform::Color NormalTint() { return platform::Color::white; }
    static platform::Color GameOverTint() { return platform::Color::FromBytes(120, 120, 120); }
};
