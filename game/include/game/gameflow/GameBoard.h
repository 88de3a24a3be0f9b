#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/PersistentSingleton.h"

namespace game {

// The saved mirror of the board under "BoardGame": rows separated by "|", cells by ";". Not the
// engine's board (GameBrixoCore::GameBoard); nothing in the game reads this grid back.
class GameBoard : public PersistentSingleton<GameBoard> {
public:
    std::vector<std::vector<int32_t>> Board;  // [row][column], MaxSquare x MaxSquare

    // Reads the mirror back; a damaged one keeps the cells before the first bad element, with one error line.
    void LoadBoard();
    void SaveBoard() const;

    // The layout of "BoardGame" for a grid, and the one-time conversion from the cell keys.
    static std::string BoardText(const std::vector<std::vector<int32_t>>& grid);
    static void ConvertWhenDue();
    // An empty board of the current size in the "BoardGame" layout (written at new games).
    static std::string EmptyBoardText();

private:
    static void ReportDamage(int row, int column);
};

}  // namespace game
