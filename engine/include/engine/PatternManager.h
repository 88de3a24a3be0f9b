#pragma once
#include <array>
#include <cassert>
#include <cstdint>

#include "engine/Pattern.h"
#include "engine/UnknownPieceError.h"

namespace GameBrixoCore {

// The fixed catalogue of shapes keyed by character, in catalogue order, with a direct index for lookups.
class PatternTable {
public:
    static constexpr int count = 20;

    constexpr PatternTable(const std::array<Pattern, count>& entries) : entries_(entries) {
        for (auto& slot : index_) slot = -1;
        for (int i = 0; i < count; ++i) {
            assert(entries_[i].GetName() < 128);
            index_[entries_[i].GetName()] = static_cast<int8_t>(i);
        }
    }

    constexpr int size() const { return count; }
    constexpr const Pattern* begin() const { return entries_.data(); }
    constexpr const Pattern* end() const { return entries_.data() + count; }
    constexpr const Pattern& operator[](int i) const {
        assert(i >= 0 && i < count);
        return entries_[i];
    }

    constexpr bool Contains(char16_t c) const { return c < 128 && index_[c] >= 0; }
    // Position of a character in catalogue order, -1 when it has no shape.
    constexpr int IndexOf(char16_t c) const { return Contains(c) ? index_[c] : -1; }
    constexpr const Pattern& at(char16_t c) const {
        if (!Contains(c)) throw UnknownPieceError(c);
        return entries_[index_[c]];
    }

private:
    std::array<Pattern, count> entries_;
    int8_t index_[128] = {};
};

class PatternManager {
public:
    static constexpr int npats = 20;

    static const PatternTable PAT;
    static const Pattern& O;  // 3 x 3 square
    static const Pattern& H;  // horizontal line of 5
    static const Pattern& V;  // vertical line of 5
    static const Pattern& X;  // 5 x 5 square, an evaluation probe only

    // Throws UnknownPieceError for a character that has no shape.
    static const Pattern& GetPattern(char16_t c) { return PAT.at(c); }
};

}  // namespace GameBrixoCore
