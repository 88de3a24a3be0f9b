// The saved game's texts as a player's store may hold them after any damage: the board's mirror under
// "BoardGame" and the ranking under its key. Both must read back to something of the game's shape.
#include <cstddef>
#include <cstdint>

#include "game/gameflow/GameBoard.h"
#include "game/playfield/SquareController.h"
#include "game/shell/RankingController.h"
#include "platform/prefs/Prefs.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace game;

namespace {

void CheckBoard(std::string_view text) {
    platform::Prefs::SetString("BoardGame", text);
    GameBoard board;
    board.LoadBoard();
    const size_t side = size_t(SquareController::MaxSquare);
    FUZZ_CHECK(board.Board.size() == side);
    for (const auto& row : board.Board) FUZZ_CHECK(row.size() == side);
}

void CheckRanking(std::string_view text) {
    const auto entries = RankingController::Parse(text);
    FUZZ_CHECK(entries.size() <= RankingController::kMaxEntries);
    for (size_t i = 1; i < entries.size(); ++i) FUZZ_CHECK(entries[i - 1].score >= entries[i].score);
    // What the game writes back must read as the same ranking.
    const auto again = RankingController::Parse(RankingController::Format(entries));
    FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < again.size(); ++i) FUZZ_CHECK(again[i] == entries[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    // The first byte picks the board's side, as the two boards of the game share the key.
    if (size == 0) return 0;
    SquareController::MaxSquare = (data[0] & 1) ? 10 : 8;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    CheckBoard(text);
    CheckRanking(text);
    return 0;
}
