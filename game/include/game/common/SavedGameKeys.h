#pragma once
#include <string>
#include <string_view>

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

// Each board size keeps a game of its own: its saved game, scores, ranking and item counts. The 10 x 10
// game lives in prefs.db with everything else, as it always has; another board's game lives in a store
// of its own beside it ("prefs-8x8.db"), under the same keys. What is the player's and not a game's
// stays in prefs.db for every board: the sound and the theme, the settings the remote configuration
// writes (ads, items shown, promotion), the ad and reminder state: a player does not expect the sound
// he switched off, or the ads' pacing, to come back when he picks the other board.
//
// Whether `key` belongs to one board's game (and so to that board's store).
bool IsBoardGameKey(std::string_view key);
// The file, in the data folder, of the store that holds the game of a board of `boardSize`.
std::string BoardGameFile(int boardSize);
// Opens the preference stores of the data folder `dataDir` for a game on a board of `boardSize`:
// prefs.db, and for a board other than 10 x 10 the store of that board's game.
void OpenSavedGames(const std::string& dataDir, int boardSize);

}  // namespace game
