#include "engine/PatternManager.h"

namespace GameBrixoCore {

// The catalogue in lookup order. Masks are in board layout: cell (row, column) is bit
// 63 - (row * 10 + column) of the high word, top-left corner of each shape at (0, 0).
constinit const PatternTable PatternManager::PAT{std::array<Pattern, PatternTable::count>{{
    {u'.', 0x8000000000000000ULL, 1, 1, 1}, {u'i', 0x8020000000000000ULL, 2, 1, 2},
    {u'-', 0xC000000000000000ULL, 2, 2, 1}, {u'I', 0x8020080000000000ULL, 3, 1, 3},
    {u'_', 0xE000000000000000ULL, 3, 3, 1}, {u'r', 0xC020000000000000ULL, 3, 2, 2},
    {u'l', 0x8030000000000000ULL, 3, 2, 2}, {u'j', 0x4030000000000000ULL, 3, 2, 2},
    {u't', 0xC010000000000000ULL, 3, 2, 2}, {u'o', 0xC030000000000000ULL, 4, 2, 2},
    {u'v', 0x8020080200000000ULL, 4, 1, 4}, {u'h', 0xF000000000000000ULL, 4, 4, 1},
    {u'V', 0x8020080200800000ULL, 5, 1, 5}, {u'H', 0xF800000000000000ULL, 5, 5, 1},
    {u'R', 0xE020080000000000ULL, 5, 3, 3}, {u'L', 0x80200E0000000000ULL, 5, 3, 3},
    {u'J', 0x20080E0000000000ULL, 5, 3, 3}, {u'T', 0xE008020000000000ULL, 5, 3, 3},
    {u'O', 0xE0380E0000000000ULL, 9, 3, 3}, {u'X', 0xF83E0F83E0F80000ULL, 25, 5, 5},
}}};

constinit const Pattern& PatternManager::O = PAT[18];
constinit const Pattern& PatternManager::H = PAT[13];
constinit const Pattern& PatternManager::V = PAT[12];
constinit const Pattern& PatternManager::X = PAT[19];

}  // namespace GameBrixoCore
