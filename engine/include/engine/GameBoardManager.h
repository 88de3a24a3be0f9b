#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/GameBoard.h"
#include "engine/Move.h"
#include "engine/PatternGenerate.h"
#include "engine/SearchMove.h"

namespace GameBrixoCore {

// The facade over the engine: the board that mirrors the cells on screen, the piece generator and the
// move searcher.
class GameBoardManager {
public:
    // A new board of side size, 2 to 10 (std::invalid_argument otherwise).
    explicit GameBoardManager(int32_t size);

    GameBoard& GetGameBoard() { return gameBoard; }
    const GameBoard& GetGameBoard() const { return gameBoard; }
    void SetPatternGenerate(const PatternGenerate& generator) { patternGenerate = generator; }
    const PatternGenerate& GetPatternGenerate() const { return patternGenerate; }

    PieceSet GeneratePattern(bool isEasier) const;

    bool CheckPosition(int row, int column) const { return gameBoard.CheckPosition(row, column); }
    bool SetPosition(int row, int column) { return gameBoard.SetPosition(row, column); }
    bool SetFreePosition(int r, int c) { return gameBoard.FreePosition(r, c); }

    bool CanPut(const Pattern& pattern) const;
    bool CanPut(char16_t patternCharacter) const;
    bool CanPut(std::span<const Pattern> patterns) const;  // true when empty
    bool CanPut(std::u16string_view patternCharacters) const;  // true when empty

    bool PlayPattern(char16_t patternCharacter, int row, int column);
    bool PlayPatternAndSimplify(char16_t patternCharacter, int row, int column);
    SimplifyIndex Simplify() { return gameBoard.Simplify(); }
    void NextRound() { ++gameBoard.round; }

    Move SearchBestMove(const PieceSet& patternCharacters);
    uint32_t GetNevals() const { return searchMove.nevals; }

    int32_t GetScore() const { return gameBoard.score; }
    void SetScore(int32_t score) { gameBoard.score = score; }
    void ResetGameBoard() { gameBoard.Reset(); }

private:
    GameBoard gameBoard;
    PatternGenerate patternGenerate;
    SearchMove searchMove;
};

}  // namespace GameBrixoCore
