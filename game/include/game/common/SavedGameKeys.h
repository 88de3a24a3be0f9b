#pragma once
#include <string>

namespace game {

// The keys of the saved game in the preference store, and the theme the board and the screens read.
// Every reader and writer builds its keys here. The texts are what the players' saves already hold:
// a changed text loses that part of every save.
struct SavedGameKeys {
    // Per-slot keys: the prefix, then the tray slot (0, 1 or 2) in decimal; see SlotKey.
    static constexpr const char* kPieceActive = "PieceActive_";  // 1: the slot's piece waits in the tray
    static constexpr const char* kPieceSprite = "PieceSprite_";  // its colour; -1: none drawn yet
    static constexpr const char* kPieceShape = "numberPiece";  // its one-character name, as a text
    // The cell key's prefix; see CellKey.
    static constexpr const char* kCell = "NumberImageSquare_";
    // The day/night theme: kNight is night, any other value (or none) is day.
    static constexpr const char* kTheme = "FirstNightDays";
    static constexpr int kNight = 1;
    static constexpr int kDay = 0;
};

// The key of one tray slot: prefix (one of the per-slot keys above) + slot, e.g. "PieceActive_2".
std::string SlotKey(const char* prefix, int slot);
// The key of one cell: "NumberImageSquare_" + row + "_" + column, e.g. "NumberImageSquare_3_7".
std::string CellKey(int row, int column);
// Whether the stored theme is night: the value reads kNight; a missing or any other value is day.
bool IsNightTheme();

}  // namespace game
