/*
 * Deals sets of three pieces, either at random or fitted to the board. A smart deal ranks the
 * pieces by how good a board each can leave, draws trios from windows of that ranking, searches
 * the best way to play each trio, and lets the score decide which part of the sorted trios the
 * answer is drawn from. The overloads without an IRandom make a source and pass it on. The order
 * and number of draws matter: with a given source, changing either changes the deal.
 */
#include "engine/PatternGenerate.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameGlobal.h"
#include "engine/SearchMove.h"

namespace GameBrixoCore {

namespace {

int Draw(IRandom& random, MinMaxValue range) { return random.Next(range.GetMin(), range.GetMax()); }

// Stable insertion sort by descending eval: equal evaluations keep their earlier order.
template <typename T, typename Eval>
void SortByDescendingEval(T* items, size_t count, Eval eval) {
    for (size_t i = 1; i < count; ++i) {
        T item = items[i];
        size_t j = i;
        for (; j > 0 && eval(items[j - 1]) < eval(item); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

// The maximum is exclusive, so it may equal the limit: with a limit of 10, [0, 10) passes, while
// [9, 9) is empty and throws.
void CheckRange(MinMaxValue range, int32_t limit, const char* what) {
    if (range.GetMin() < 0 || range.GetMax() > limit || range.GetMin() >= range.GetMax())
        throw std::invalid_argument(std::string(what) + " must be a non-empty range within [0, " +
                                    std::to_string(limit) + ")");
}

struct RankedPiece {
    char16_t character;
    double eval;
};

}  // namespace

PatternGenerate::PatternGenerate(uint64_t seed) : seeded_(std::make_shared<SeededDraws>(seed)) {}

// Gives each call its own source. The call counter sits behind seeded_, which is why a const
// method can advance it.
UniformRandom PatternGenerate::NewSource() const {
    if (!seeded_) return UniformRandom::ClockSeeded();
    // The atomic increment hands concurrent calls different numbers; relaxed order is enough
    // because no other data depends on it.
    const uint64_t call = seeded_->calls.fetch_add(1, std::memory_order_relaxed);
    // The first call uses the seed itself. The multiplier is odd, so different call numbers cannot
    // give the same product modulo 2^64, and each call gets a different seed.
    return UniformRandom(seeded_->seed ^ (call * 0xD1B54A32D192ED03ULL));
}

PieceSet PatternGenerate::GeneratePattern(const GameBoard& initedField, bool isSmart, bool isEasier,
                                          DealChoice* choice) const {
    UniformRandom source = NewSource();
    return GeneratePattern(initedField, isSmart, isEasier, source, choice);
}

PieceSet PatternGenerate::GenerateRandomPattern() const {
    UniformRandom source = NewSource();
    return GenerateRandomPattern(source);
}

PieceSet PatternGenerate::SmartGeneratePattern(const GameBoard& initedField, bool isEasier) const {
    UniformRandom source = NewSource();
    return SmartGeneratePattern(initedField, isEasier, source);
}

PieceSet PatternGenerate::GeneratePattern(const GameBoard& initedField, bool isSmart, bool isEasier, IRandom& random,
                                          DealChoice* choice) {
    // Below the threshold of filled cells even a smart request gets a random deal.
    if (initedField.BitCount() >= smartThreshold && isSmart)
        return SmartGeneratePattern(initedField, isEasier, random, choice);
    // Puts the caller's record back to its default, so it cannot keep the outcome of an earlier
    // smart deal.
    if (choice) *choice = DealChoice{};
    return GenerateRandomPattern(random);
}

PieceSet PatternGenerate::GenerateRandomPattern(IRandom& random) {
    const std::u16string_view pool = GameGlobal::RAND_BRIXO;
    // The pool's last entry is never drawn: every draw is over [0, length - 1).
    const int n = static_cast<int>(pool.size()) - 1;
    const int a = random.Next(0, n);
    int b = random.Next(0, n);
    // Drawn ahead of need: it replaces b if b repeats a, and otherwise becomes the first try for
    // c.
    int spare = random.Next(0, n);
    // Compares characters, not indices, so two pool entries with the same character also clash.
    // After ten replacements a repeat is accepted, which keeps the loop bounded.
    for (int replaced = 0; pool[b] == pool[a] && replaced < 10; ++replaced) {
        b = spare;
        spare = random.Next(0, n);
    }
    int c = spare;
    for (int redrawn = 0; (pool[c] == pool[a] || pool[c] == pool[b]) && redrawn < 10; ++redrawn) c = random.Next(0, n);
    return {pool[a], pool[b], pool[c]};
}

PieceSet PatternGenerate::SmartGeneratePattern(const GameBoard& initedField, bool isEasier, IRandom& random,
                                               DealChoice* choice) {
    // Rank 0 is the best-fitting piece: the first comes from ranks 0 to 3, the second from the
    // poorly fitting ranks 14 to 17, the third from 0 to 17. Ten trios are searched, and the
    // default range leaves out the worst of them.
    return SmartGeneratePatternWithConfig(initedField, MinMaxValue(0, 4), MinMaxValue(14, 18), MinMaxValue(0, 18),
                                          MinMaxValue(0, 9), 10, isEasier ? EasierScoreRanges : NormalScoreRanges,
                                          random, choice);
}

PieceSet PatternGenerate::SmartGeneratePatternWithConfig(const GameBoard& initedField, MinMaxValue firstPieceRange,
                                                         MinMaxValue secondPieceRange, MinMaxValue thirdPieceRange,
                                                         MinMaxValue defaultMoveRange, int32_t numberTopMove,
                                                         std::span<const ScoreRange> scoreRange, IRandom& random,
                                                         DealChoice* choice) {
    CheckRange(firstPieceRange, PATTENR_LENGTH, "the first piece range");
    CheckRange(secondPieceRange, PATTENR_LENGTH, "the second piece range");
    CheckRange(thirdPieceRange, PATTENR_LENGTH, "the third piece range");
    // Checked before it serves as the limit for the index ranges below.
    if (numberTopMove < 1) throw std::invalid_argument("numberTopMove must be at least 1");
    CheckRange(defaultMoveRange, numberTopMove, "the default move range");
    for (const ScoreRange& r : scoreRange)
        CheckRange(MinMaxValue(r.minIndex, r.maxIndex), numberTopMove, "a score range's index range");

    const int32_t score = initedField.score;
    SearchMove search;
    search.Anchor(initedField);  // the candidates' searches reuse these single-piece scans

    // Rank every piece by the board its best placement leaves; a piece that fits nowhere has eval 0.
    std::array<RankedPiece, PATTENR_LENGTH> ranked;
    for (int i = 0; i < PATTENR_LENGTH; ++i)
        ranked[i] = {PATTERN_BRIXO[i], search.EvaluateSingleMove(initedField, PATTERN_BRIXO[i]).eval};
    // From here on an index into ranked is a rank, which is what the piece ranges select.
    SortByDescendingEval(ranked.data(), ranked.size(), [](const RankedPiece& p) { return p.eval; });
    // The candidate searches below add their own evaluations to the running total.
    GameGlobal::EvalCount.fetch_add(search.nevals, std::memory_order_relaxed);

    // Low scores may take any second piece; high scores any first piece.
    if (scoreRange.size() > 1 && score <= scoreRange[1].minScore)
        secondPieceRange = MinMaxValue(0, PATTENR_LENGTH - 1);
    else if (!scoreRange.empty() && score >= scoreRange.back().minScore)
        firstPieceRange = MinMaxValue(0, PATTENR_LENGTH - 1);

    std::vector<Move> candidates(static_cast<size_t>(numberTopMove));
    for (Move& candidate : candidates) {
        const int a = Draw(random, firstPieceRange);
        int b = Draw(random, secondPieceRange);
        // Ten redraws at most, so a range holding a single rank cannot loop forever; the repeat
        // then stands.
        for (int tries = 0; b == a && tries < 10; ++tries) b = Draw(random, secondPieceRange);
        int c = Draw(random, thirdPieceRange);
        for (int tries = 0; (c == a || c == b) && tries < 10; ++tries) c = Draw(random, thirdPieceRange);
        const PieceSet set = {ranked[a].character, ranked[b].character, ranked[c].character};
        // Every trio is searched from the same starting board, so the resulting evaluations can be
        // compared.
        candidate = search.SearchBestMove(initedField, set);
    }
    // Index 0 is now the best trio, and the ranges below count down from there.
    SortByDescendingEval(candidates.data(), candidates.size(), [](const Move& m) { return m.eval; });

    // Goes from the last range to the first and takes the first one reached, so the ranges must be
    // in ascending order of minScore. With minimums 0, 100 and 200, a score of 150 picks index 1.
    for (size_t e = scoreRange.size(); e-- > 0;)
        if (scoreRange[e].minScore <= score) {
            if (choice) *choice = DealChoice{true, static_cast<int32_t>(e)};
            // The earlier range checks keep this draw inside candidates.
            return candidates[Draw(random, MinMaxValue(scoreRange[e].minIndex, scoreRange[e].maxIndex))].pieceCharaters;
        }
    // No range was reached, or none was given: -1 records that the default range decided.
    if (choice) *choice = DealChoice{true, -1};
    return candidates[Draw(random, defaultMoveRange)].pieceCharaters;
}

}  // namespace GameBrixoCore
