#include "game/common/SavedGameKeys.h"

#include "platform/prefs/Prefs.h"

namespace game {

namespace {

constexpr int kHomeBoard = 10;  // the board whose game prefs.db has always held
constexpr const char* kSharedFile = "prefs.db";

// The keys of one board's game, as the components name them: the saved game (cells, board mirror and
// its one-time conversion, tray slots, flags), the scores (ScoreManager), the ranking and the entry of
// the game in it (RankingController), the item counts (ItemController, by item index).
constexpr std::string_view kGameKeys[] = {"BoardGame",     "ConvertData",       "NowScore", "BestScore", "GameOver",
                                          "firstTimePlay", "TheFirstTimeScore", "Ranking",  "RankedGame"};
constexpr std::string_view kGamePrefixes[] = {SavedGameKeys::kCell, SavedGameKeys::kPieceActive,
                                              SavedGameKeys::kPieceSprite, SavedGameKeys::kPieceShape, "ItemNumber_"};

}  // namespace

std::string SlotKey(const char* prefix, int slot) { return prefix + std::to_string(slot); }

std::string CellKey(int row, int column) {
    return SavedGameKeys::kCell + std::to_string(row) + "_" + std::to_string(column);
}

bool IsBoardGameKey(std::string_view key) {
    for (std::string_view name : kGameKeys)
        if (key == name) return true;
    for (std::string_view prefix : kGamePrefixes)
        if (key.starts_with(prefix)) return true;
    return false;
}

std::string BoardGameFile(int boardSize) {
    if (boardSize == kHomeBoard) return kSharedFile;
    const std::string side = std::to_string(boardSize);
    return "prefs-" + side + "x" + side + ".db";
}

void OpenSavedGames(const std::string& dataDir, int boardSize) {
    platform::Prefs::Open(dataDir + "/" + kSharedFile);
    if (boardSize != kHomeBoard) platform::Prefs::OpenSecond(dataDir + "/" + BoardGameFile(boardSize), IsBoardGameKey);
}

bool IsNightTheme() {
    return platform::Prefs::GetInt(SavedGameKeys::kTheme, SavedGameKeys::kDay) == SavedGameKeys::kNight;
}

}  // namespace game
