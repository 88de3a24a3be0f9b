#include "game/common/SavedGameKeys.h"

#include "platform/prefs/Prefs.h"

namespace game {

std::string SlotKey(const char* prefix, int slot) { return prefix + std::to_string(slot); }

std::string CellKey(int row, int column) {
    return SavedGameKeys::kCell + std::to_string(row) + "_" + std::to_string(column);
}

bool IsNightTheme() {
    return platform::Prefs::GetInt(SavedGameKeys::kTheme, SavedGameKeys::kDay) == SavedGameKeys::kNight;
}

}  // namespace game
