#include "GameBoard.h"

#include <array>

#include "GameBoardAligns.h"
#include "GameBoardConst.h"
#include "GameGlobal.h"
#include "PatternManager.h"

namespace GameBrixoCore {

namespace {

// Row r of the 128-bit value as a 10-bit field, column 0 in bit 9. Rows 0 to 5 lie in f1, row 6
// straddles the two words, rows 7 to 9 lie in f2.
struct RowFields {
    uint32_t r[10];

    RowFields(uint64_t f1, uint64_t f2) {
        for (int i = 0; i < 6; ++i) r[i] = static_cast<uint32_t>(f1 >> (54 - 10 * i)) & 0x3FFu;
        r[6] = static_cast<uint32_t>((f1 << 6) | (f2 >> 58)) & 0x3FFu;
        for (int i = 7; i < 10; ++i) r[i] = static_cast<uint32_t>(f2 >> (118 - 10 * i)) & 0x3FFu;
    }
};

// For a row field: its bits spread one per nibble (column j in nibble 9 - j) in the low 40 bits, so
// that adding the entries of all rows yields every column's count at once, and the square of the row's
// own count from bit 48 on. Ten rows add up to at most 10 per nibble and 1000 above bit 48: no carries.
constexpr std::array<uint64_t, 1024> kRowTable = [] {
    std::array<uint64_t, 1024> t{};
    for (uint32_t v = 0; v < 1024; ++v) {
        uint64_t spread = 0;
        uint64_t count = 0;
        for (int b = 0; b < 10; ++b)
            if (v & (1u << b)) {
                spread |= uint64_t{1} << (4 * b);
                ++count;
            }
        t[v] = spread | (count * count) << 48;
    }
    return t;
}();

// The sum of the squares of the two nibbles of a byte.
constexpr std::array<uint16_t, 256> kNibbleSquares = [] {
    std::array<uint16_t, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = static_cast<uint16_t>((v & 15) * (v & 15) + (v >> 4) * (v >> 4));
    return t;
}();

inline int32_t Pop(uint64_t a, uint64_t b) { return std::popcount(a) + std::popcount(b); }

// Sum over the rows and columns of the size square of (filled cells)^2.
inline uint32_t SquaredLineFill(const GameBoard& b, const GameBoardAligns& a) {
    const RowFields rows(b.f1 & a.inner.f1, b.f2 & a.inner.f2);
    uint64_t acc = 0;
    for (uint32_t field : rows.r) acc += kRowTable[field];
    uint32_t sum = static_cast<uint32_t>(acc >> 48);
    for (int byte = 0; byte < 5; ++byte) sum += kNibbleSquares[(acc >> (8 * byte)) & 0xFF];
    return sum;
}

struct FullLines {
    LineList rows;
    LineList columns;
};

inline FullLines FindFullLines(const GameBoard& b, const GameBoardAligns& a) {
    FullLines full;
    const RowFields rows(b.f1, b.f2);
    const uint32_t mask = a.rowField;
    uint32_t allRows = mask;
    for (int r = 0; r < b.size; ++r) {
        allRows &= rows.r[r];
        if ((rows.r[r] & mask) == mask) full.rows.push_back(r);
    }
    if (allRows != 0)
        for (int c = 0; c < b.size; ++c)
            if (allRows & (1u << (9 - c))) full.columns.push_back(c);
    return full;
}

}  // namespace

void GameBoard::Init() {
    aligns = &GameBoardAligns::For(size);
    // Size 8 fills columns 8 and 9 of all ten rows (20 cells), then columns 0 to 7 of rows 8 and 9
    // (16 cells). SetPosition also adds a point to score for each cell it newly fills.
    if (size <= 9) {
        for (int row = 0; row < 10; ++row)
            for (int column = size; column < 10; ++column) SetPosition(row, column);
        for (int row = size; row < 10; ++row)
            for (int column = 0; column < size; ++column) SetPosition(row, column);
    }
}

bool GameBoard::CheckPosition(int row, int column) const {
    const GameBoard dot = Cell(row, column);
    return In(dot);
}

bool GameBoard::SetPosition(int row, int column) {
    const GameBoard dot = Cell(row, column);
    if (In(dot)) return false;
    Oreq(dot);
    score += 1;
    return true;
}

// Unlike SetPosition, this leaves score alone.
bool GameBoard::FreePosition(int row, int column) {
    GameBoard dot = Cell(row, column);
    if (!In(dot)) return false;
    dot.Noteq();
    Andeq(dot);
    return true;
}

// Tests overlap only. The caller keeps the shape inside the square, as the loops of CanPut do,
// because a shift past column 9 carries cells into the next row.
bool GameBoard::Free(const Pattern& pattern, int row, int column) const {
    GameBoard shape = pattern.NewGameBoard();
    shape.Rshifteq(row * 10 + column);
    return (f1 & shape.f1) == 0 && (f2 & shape.f2) == 0;
}

bool GameBoard::CanPut(const Pattern& pattern) const {
    // A pattern with x = 3 on size 8 is tried at columns 0 to 5. One larger than the board gets no
    // pass, and the answer is false.
    for (int row = 0; row <= size - pattern.y; ++row)
        for (int column = 0; column <= size - pattern.x; ++column)
            if (Free(pattern, row, column)) return true;
    return false;
}

bool GameBoard::CanPut(std::span<const Pattern> patterns) const {
    for (const Pattern& p : patterns)
        if (CanPut(p)) return true;
    return false;
}

bool GameBoard::PlaySingleMove(char16_t patternCharacter, int row, int column, bool isSimplify) {
    return PlaySingleMove(PatternManager::GetPattern(patternCharacter), row, column, isSimplify);
}

bool GameBoard::PlaySingleMove(const Pattern& pattern, int row, int column, bool isSimplify) {
    points = 0;
    GameBoard shape = pattern.NewGameBoard();
    shape.Rshifteq(row * 10 + column);
    if ((f1 & shape.f1) != 0 || (f2 & shape.f2) != 0) return false;
    points = pattern.w;
    Oreq(shape);
    if (isSimplify) Simplify();
    score += points;
    return true;
}

SimplifyIndex GameBoard::Simplify() {
    const GameBoardAligns& a = *aligns;
    const FullLines full = FindFullLines(*this, a);
    const int n = full.rows.size() + full.columns.size();
    if (n > 0) {
        score += n * (n + 1) * size / 2;
        GameBoard cleared = GameBoardConst::GET_T7_ZER(size);
        for (int c : full.columns) cleared.Oreq(a.COL_ALIGNS[c]);
        for (int r : full.rows) cleared.Oreq(a.ROW_ALIGNS[r]);
        cleared.Noteq();
        Andeq(cleared);
    }
    return SimplifyIndex(full.rows, full.columns);
}

RowColumnResult GameBoard::CheckEat() const {
    const FullLines full = FindFullLines(*this, *aligns);
    return RowColumnResult{full.rows, full.columns};
}

double GameBoard::Compact() const {
    const GameBoardAligns& a = *aligns;
    // Each cell against its left neighbour: the board shifted one column right, its column 0 replaced
    // by the board's own column 0 (compared with nothing).
    const uint64_t h1 = ((f1 >> 1) & a.T7_CRI.f1) | (f1 & a.COL_ALIGNS[0].f1);
    const uint64_t h2 = (((f1 << 63) | (f2 >> 1)) & a.T7_CRI.f2) | (f2 & a.COL_ALIGNS[0].f2);
    // Each cell against the one above it, row 0 compared with nothing.
    const uint64_t v1 = ((f1 >> 10) & a.T7_CBT.f1) | (f1 & a.ROW_ALIGNS[0].f1);
    const uint64_t v2 = (((f1 << 54) | (f2 >> 10)) & a.T7_CBT.f2) | (f2 & a.ROW_ALIGNS[0].f2);
    const int32_t boundaries = Pop(h1 ^ f1, h2 ^ f2) + Pop(v1 ^ f1, v2 ^ f2);
    const float x = static_cast<float>(size * (size - 1));
    const float compact = (x - static_cast<float>(boundaries)) / x;
    return static_cast<double>(compact);
}

double GameBoard::Alignments() const {
    const GameBoardAligns& a = *aligns;
    const float divisor = static_cast<float>(a.Naligns) * static_cast<float>((size - 1) * (size - 1));
    return static_cast<double>(SquaredLineFill(*this, a)) / static_cast<double>(divisor);
}

double GameBoard::Evaluate() const {
    const float free = static_cast<float>(size * size) - static_cast<float>(BitCount());
    const double freeTerm = GameGlobal::W_free * static_cast<double>(free);
    double squareTerm = 0;
    if constexpr (GameGlobal::W_X > 0) squareTerm = GameGlobal::W_X * (CanPut(PatternManager::X) ? 1 : 0);
    double largeTerm = 0;
    if constexpr (GameGlobal::W_OVH > 0)
        largeTerm = GameGlobal::W_OVH * (int{CanPut(PatternManager::O)} + int{CanPut(PatternManager::H)} +
                                         int{CanPut(PatternManager::V)});
    return ((freeTerm + squareTerm) + largeTerm) + GameGlobal::W_a * Alignments() + GameGlobal::W_c * Compact();
}

// Keeps size and aligns but empties the outside cells too; Init is what fills them.
void GameBoard::Reset() {
    f1 = 0;
    f2 = 0;
    score = 0;
    points = 0;
    round = 0;
}

void GameBoard::Reset(const Pattern& pattern) {
    f1 = pattern.f1;
    f2 = Pattern::f2;
    score = 0;
    points = 0;
    round = 0;
}

}  // namespace GameBrixoCore
