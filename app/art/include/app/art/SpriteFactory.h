#pragma once
#include <vector>

#include "app/art/IconShapes.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace app {

// Draws the game's pictures at start-up: the piece cells in their colours, the empty-cell looks of
// the day and night themes, the board frame, the panel/button plate, and the shell's plates, buttons
// and icons. Pictures that change with the theme are drawn in a day and a night version.
class SpriteFactory {
public:
    static constexpr int kCellPixels = 64;  // about the size a cell is shown at (54 units)

    // The piece colours, in the order of the game driver's sprite list.
    static const std::vector<platform::Color>& PieceColors();
    // One sprite per piece colour: a rounded square lit from the top left with a light rim.
    static std::vector<platform::Sprite> PieceSprites();
    static platform::Sprite PieceCell(platform::Color base, const std::string& name);
    static platform::Sprite DayCell();
    static platform::Sprite NightCell();
    static platform::Sprite Frame(platform::Color fill, platform::Color rim);
    // A button or panel plate drawn at the size it is shown at, so its corners stay round.
    static platform::Sprite Panel(int width, int height);

    // The board frame and the scene's backdrop of each theme.
    static platform::Sprite BoardFrame(bool night);
    static platform::Sprite Backdrop(bool night);
    // The light plate the title and the home panel's buttons sit on: the title's colours of both
    // themes are dark, so it is light in both.
    static platform::Sprite HomePlate(int width, int height, bool night);
    // The plate of a dialog (ranking, settings, quit): its texts are white in both themes.
    static platform::Sprite DialogPlate(int width, int height, bool night);

    // The colours of the buttons, one per job, so a button keeps its colour from screen to screen.
    enum class Accent {
        Play,
        Ranking,
        Rating,
        Settings,
        Close,
        Yes,
        No,
        Link,
        SoundOn,
        SoundOff,
        Day,
        Night,
        ChangeBlocks,
        Bomb,
        SingleCell,
        Badge,
        Used  // the item bar's buttons and their corner badges
    };
    static platform::Color AccentColor(Accent accent, bool night);
    // A round button: a plate lit from above with a light rim, the icon in white on it over a soft shadow.
    static platform::Sprite RoundButton(Icon icon, int diameter, platform::Color plate);
    // The plate of a labelled button, a pill lit from above.
    static platform::Sprite PillButton(int width, int height, platform::Color plate);
    // An icon alone, in `color` on a transparent square.
    static platform::Sprite Glyph(Icon icon, int size, platform::Color color);
    // The game's own icon, as a desktop shows it, `size` pixels square: a few cells of a board in play.
    static platform::Sprite AppIcon(int size);

    // The bomb shown over the board: dark, lit from the top left, its spark glowing. Its blast: a
    // ragged star of fire, white-hot in the middle, fading out to its tips.
    static platform::Sprite BombPicture(int size);
    static platform::Sprite Blast(int size);

    // Tints used with the sprites above.
    static platform::Color HeaderText(bool night) {
        return night ? platform::Color::FromBytes(200, 206, 230) : platform::Color::FromBytes(90, 80, 64);
    }
    static platform::Color DayBackground() { return platform::Color::FromBytes(236, 228, 214); }
    static platform::Color NightBackground() { return platform::Color::FromBytes(22, 26, 44); }
    static platform::Color HighlightTint() { return platform::Color(1.0f, 1.0f, 1.0f, 0.55f); }
    static platform::Color NormalTint() { return platform::Color::white; }
    static platform::Color GameOverTint() { return platform::Color::FromBytes(120, 120, 120); }
};

}  // namespace app
