#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/DealChoice.h"
#include "engine/GameBoard.h"
#include "engine/IRandom.h"
#include "engine/MinMaxValue.h"
#include "engine/Move.h"
#include "engine/ScoreRange.h"
#include "engine/UniformRandom.h"

namespace GameBrixoCore {

// Chooses the three pieces offered for a board: a weighted random draw while the board is open, the
// score-dependent smart generation once 60 or more cells are filled.
//
// By default every call draws from its own clock-seeded source. A generator made with a seed draws
// reproducibly instead: call n uses a source seeded from (seed, n); copies share the call count, so a
// game replays the same way as long as its requests come in the same order.
class PatternGenerate {
public:
    static constexpr std::u16string_view PATTERN_BRIXO = u".i-I_rtjlhvoHVRTJLO";
    static constexpr int32_t PATTENR_LENGTH = 19;
    static constexpr int32_t smartThreshold = 60;
    // The score ranges of the smart generation: from its score on, an entry picks the set from its range
    // of the sorted candidates (best first): the best, a random one of the nine best, the ninth best of
    // ten. The gentler configuration of the change-blocks item moves the thresholds up.
    static constexpr std::array<ScoreRange, 3> NormalScoreRanges = {ScoreRange(0, 0, 1), ScoreRange(700, 0, 9),
                                                                    ScoreRange(1500, 8, 9)};
    static constexpr std::array<ScoreRange, 3> EasierScoreRanges = {ScoreRange(0, 0, 1), ScoreRange(1500, 0, 9),
                                                                    ScoreRange(999999999, 8, 9)};

    PatternGenerate() = default;
    explicit PatternGenerate(uint64_t seed);

    // choice, when given, is told how the deal was chosen.
    PieceSet GeneratePattern(const GameBoard& initedField, bool isSmart, bool isEasier,
                             DealChoice* choice = nullptr) const;
    PieceSet GenerateRandomPattern() const;
    PieceSet SmartGeneratePattern(const GameBoard& initedField, bool isEasier) const;

    // The same with the caller's source.
    static PieceSet GeneratePattern(const GameBoard& initedField, bool isSmart, bool isEasier, IRandom& random,
                                    DealChoice* choice = nullptr);
    static PieceSet GenerateRandomPattern(IRandom& random);
    static PieceSet SmartGeneratePattern(const GameBoard& initedField, bool isEasier, IRandom& random,
                                         DealChoice* choice = nullptr);
    static PieceSet SmartGeneratePatternWithConfig(const GameBoard& initedField, MinMaxValue firstPieceRange,
                                                   MinMaxValue secondPieceRange, MinMaxValue thirdPieceRange,
                                                   MinMaxValue defaultMoveRange, int32_t numberTopMove,
                                                   std::span<const ScoreRange> scoreRange, IRandom& random,
                                                   DealChoice* choice = nullptr);

private:
    UniformRandom NewSource() const;

    struct SeededDraws {
        uint64_t seed;
        std::atomic<uint64_t> calls{0};
        explicit SeededDraws(uint64_t s) : seed(s) {}
    };
    std::shared_ptr<SeededDraws> seeded_;
};

}  // namespace GameBrixoCore
