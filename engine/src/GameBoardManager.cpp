/*
 * Owns the current board and passes it to the piece generator and the move search, turning piece
 * characters into shapes where needed. The constructor runs the board's Init, so every other
 * method finds its line masks ready.
 */
#include "engine/GameBoardManager.h"

#include "engine/PatternManager.h"

namespace GameBrixoCore {

GameBoardManager::GameBoardManager(int32_t size) : gameBoard(size) { gameBoard.Init(); }

PieceSet GameBoardManager::GeneratePattern(bool isEasier) const {
    // The true asks for a smart deal, which the generator still makes only once enough cells are
    // filled.
    return patternGenerate.GeneratePattern(gameBoard, true, isEasier);
}

bool GameBoardManager::CanPut(const Pattern& pattern) const { return gameBoard.CanPut(pattern); }

bool GameBoardManager::CanPut(char16_t patternCharacter) const {
    return gameBoard.CanPut(PatternManager::GetPattern(patternCharacter));
}

bool GameBoardManager::CanPut(std::span<const Pattern> patterns) const {
    // No pieces left to place counts as placeable, whereas the board itself answers false for an
    // empty span.
    return patterns.empty() || gameBoard.CanPut(patterns);
}

bool GameBoardManager::CanPut(std::u16string_view patternCharacters) const {
    if (patternCharacters.empty()) return true;
    // Every character must name a shape, whether or not an earlier one fits.
    for (char16_t c : patternCharacters) PatternManager::GetPattern(c);
    for (char16_t c : patternCharacters)
        if (gameBoard.CanPut(PatternManager::GetPattern(c))) return true;
    return false;
}

bool GameBoardManager::PlayPattern(char16_t patternCharacter, int row, int column) {
    // Full lines stay on the board after this move, and no line bonus is added.
    return gameBoard.PlaySingleMove(patternCharacter, row, column, false);
}

bool GameBoardManager::PlayPatternAndSimplify(char16_t patternCharacter, int row, int column) {
    return gameBoard.PlaySingleMove(patternCharacter, row, column, true);
}

Move GameBoardManager::SearchBestMove(const PieceSet& patternCharacters) {
    // Restarted so that the count covers this search alone.
    searchMove.nevals = 0;
    return searchMove.SearchBestMove(gameBoard, patternCharacters);
}

}  // namespace GameBrixoCore
