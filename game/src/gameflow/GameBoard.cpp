/*
 * Keeps the board as one saved text under "BoardGame", rows split by '|' and cells by ';', and
 * reads it back into Board. ConvertWhenDue builds that text from the separate cell keys and has to
 * run before LoadBoard, which would otherwise read a mirror not yet converted. Damaged text ends
 * the load early without dropping the cells already read.
 */
#include "game/gameflow/GameBoard.h"

#include <charconv>
#include <string_view>

#include "game/common/SavedGameKeys.h"
#include "game/config/DataManager.h"
#include "game/playfield/SquareController.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

// The next element of `text` up to `separator`; false when there is none left.
bool NextPart(std::string_view& text, bool& exhausted, char separator, std::string_view& part) {
    if (exhausted) return false;
    const size_t at = text.find(separator);
    part = text.substr(0, at);
    // The last part has no separator after it. The flag, not an empty `text`, marks the end, so
    // "1;" gives "1", then an empty part, then false.
    if (at == std::string_view::npos) {
        exhausted = true;
    } else {
        text.remove_prefix(at + 1);
    }
    return true;
}

// A whole decimal integer that fits 32 bits, optional minus sign, nothing else around it.
bool ParseCell(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars stops at the first foreign character, so "12x" parses as 12 and only the end
    // check rejects it; an overflow shows in ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::vector<std::vector<int32_t>> Grid(int32_t fill) {
    const int m = SquareController::MaxSquare;
    return std::vector<std::vector<int32_t>>(size_t(m), std::vector<int32_t>(size_t(m), fill));
}

}  // namespace

void GameBoard::LoadBoard() {
    const int m = SquareController::MaxSquare;
    // Sized before the early returns, so Board is a full grid even when nothing is saved.
    Board = Grid(0);
    const std::string saved = Prefs::GetString("BoardGame", "");
    if (saved.empty()) return;
    std::string_view rows = saved;
    bool rowsDone = false;
    for (int r = 0; r < m; ++r) {
        std::string_view rowText;
        if (!NextPart(rows, rowsDone, '|', rowText)) return ReportDamage(r, 0);
        bool cellsDone = false;
        for (int c = 0; c < m; ++c) {
            std::string_view cellText;
            int32_t value = 0;
            // A damaged mirror keeps what was read before the first bad element.
            if (!NextPart(rowText, cellsDone, ';', cellText) || !ParseCell(cellText, value)) return ReportDamage(r, c);
            Board[size_t(r)][size_t(c)] = value;
        }
    }
}

void GameBoard::ReportDamage(int row, int column) {
    Log::Error("GameBoard: the saved BoardGame cannot be read from row " + std::to_string(row) + ", column " +
               std::to_string(column) + " on; those cells start empty");
}

// Rows -1, 3 and 0, -1 give "-1;3|0;-1", with separators only between elements.
std::string GameBoard::BoardText(const std::vector<std::vector<int32_t>>& grid) {
    std::string text;
    for (size_t r = 0; r < grid.size(); ++r) {
        if (r > 0) text += '|';
        for (size_t c = 0; c < grid[r].size(); ++c) {
            if (c > 0) text += ';';
            text += std::to_string(grid[r][c]);
        }
    }
    return text;
}

void GameBoard::SaveBoard() const { Prefs::SetString("BoardGame", BoardText(Board)); }

std::string GameBoard::EmptyBoardText() { return BoardText(Grid(-1)); }

void GameBoard::ConvertWhenDue() {
    if (DataManager::ConvertData() == 1) return;
    // A later run would overwrite the mirror with the cell keys, so the flag limits this to one
    // conversion.
    DataManager::SetConvertData(1);
    auto grid = Grid(-1);
    for (int r = 0; r < SquareController::MaxSquare; ++r)
        for (int c = 0; c < SquareController::MaxSquare; ++c)
            grid[size_t(r)][size_t(c)] = Prefs::GetInt(CellKey(r, c), -1);
    Prefs::SetString("BoardGame", BoardText(grid));
}

}  // namespace game
