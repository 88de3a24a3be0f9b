#include "tools/BenchPositions.h"

#include <array>
#include <cstdint>

#include "engine/GameBoardAligns.h"

namespace tools {

namespace {

struct Recorded {
    int32_t size;
    uint64_t f1;
    uint64_t f2;
    int32_t score;
};

// Recorded with the release build, each the board just before a deal was requested:
//   quellix-engine play --seed 1 --games 40 --record-crowded c1.txt             (size 10, seeds 1..40)
//   quellix-engine play --seed 41 --games 40 --record-crowded c2.txt            (size 10, seeds 41..80)
//   quellix-engine play --size 8 --seed 1 --games 5 --record-crowded c8.txt     (size 8, seeds 1..5)
// Kept: all 32 distinct boards of c1.txt, then the first 13 boards of c2.txt not already taken, then
// boards 1, 10, 19, 28 and 37 of c8.txt. tests/data/crowded_positions.txt holds the same boards as a
// positions file; a tools test checks that both give the same evaluation count.
constexpr std::array<Recorded, 50> kCrowded{{
    {10, 0x000073fdffffbfe3, 0xf9fe7f9800000000, 336925}, {10, 0xdfb7eff9ce7f83e0, 0x390e3f9800000000, 250439},
    {10, 0x9fa7ebf8cebfafeb, 0x384ebfa800000000, 250462}, {10, 0x18cff3fcff3703fe, 0xfddf70c000000000, 43571},
    {10, 0x7fbc6f0380fc3fcf, 0xfbfefe8000000000, 127675}, {10, 0xffb0fc3c071bc7f1, 0xf87d1fc390000000, 65179},
    {10, 0xf03e0fe3f8ee3eef, 0xb9fe1f86e0000000, 33233},  {10, 0x003fbffbbeffbf0f, 0xe2e0fc1e00000000, 8842},
    {10, 0x003fbffbbeffbf00, 0x3aef00de30000000, 8880},   {10, 0x003fbffbbeffbf01, 0xfaff001ef0000000, 8904},
    {10, 0x5fffef9bc0f07c0f, 0xe3f8fe0300000000, 87175},  {10, 0x0c137dddff3fcff3, 0xfcfe3f8000000000, 190133},
    {10, 0x1fec73f8ff1fc7f1, 0xfc3f0fc000000000, 203791}, {10, 0xf87edcf1fcff09c3, 0xf0f4ff0480000000, 53217},
    {10, 0xfbfefcf9fcff09c3, 0xf0f7f80480000000, 53241},  {10, 0x1f7f93f1fd7f7f5f, 0xd4fd1c4000000000, 235315},
    {10, 0x110f5fdbf7fdff5f, 0xc2308fc300000000, 35900},  {10, 0x0fdff7fffdf74401, 0xfc7f0701c0000000, 393064},
    {10, 0x003f8fe3fcff3fcf, 0xf3f8fe0400000000, 162248}, {10, 0xdf3dc7f3dcaf3f0f, 0xc3f0fc1600000000, 47217},
    {10, 0xebdff7f5ffffbfef, 0x7a04040000000000, 176058}, {10, 0xeff37cf7fd7f0e0d, 0x83e0fe2580000000, 260060},
    {10, 0x7fdffffbfeffbfef, 0xfb00000010000000, 299820}, {10, 0x07c7f1fc7f1dc7f1, 0xf86f1fc380000000, 92038},
    {10, 0x439fe7f9fc7b1fc7, 0xf1fc780600000000, 129034}, {10, 0x7c3fcfd3fc7f07c1, 0xfeff83e000000000, 3482},
    {10, 0x00c273bc3f03cbaf, 0xebfb3eff90000000, 244616}, {10, 0x00c0300c7f5fd7b7, 0xfdff7fdfc0000000, 266328},
    {10, 0x7fdff7fcff3fcfe3, 0xf0f0040000000000, 4920},   {10, 0x7fffedffed703e0f, 0x80f0fc0300000000, 23205},
    {10, 0x0f93edfb7cd7d5f5, 0xfd3ece8000000000, 277994}, {10, 0xefdbf00f7ed7d5f5, 0xfd3ece8000000000, 278015},
    {10, 0x09c7f1fc7f03e3f0, 0xfcbf3fdf80000000, 39542},  {10, 0x09c3f0fc3f03e3f0, 0xfcff3fdb80000000, 39559},
    {10, 0xc03c37fffbfeffe7, 0xf97f118040000000, 123966}, {10, 0xc03c37fffbfeffef, 0xf870b5af40000000, 123990},
    {10, 0x7c3fe5fb7edff6ff, 0xbc0f03c000000000, 250296}, {10, 0xf93e73ffe7f1ff70, 0xdc360dc020000000, 298762},
    {10, 0x00004fd9ff7edfb7, 0xfdff0fc180000000, 372367}, {10, 0x7fdff7fdff7fdfe0, 0xf830000000000000, 645295},
    {10, 0x020087fdff7fddf3, 0xbcff0f8340000000, 672763}, {10, 0xf03e0ffbb8efbb8f, 0xfbfe1f8000000000, 358134},
    {10, 0x5ff7ed63fcff3eff, 0xbdbf7c0700000000, 153317}, {10, 0x7fdffeffbf7fdff0, 0x6c0f000000000000, 76961},
    {10, 0x0781f07c1f03f9ff, 0x7fdff7d400000000, 379179}, {8, 0x1fc7f0fc0f94c1b0, 0x3c1bfffff0000000, 505},
    {8, 0x01dcfd7dffbfc3b0, 0x2ddbfffff0000000, 1400},    {8, 0xfcd7fcfcfffcf839, 0xee0bfffff0000000, 1612},
    {8, 0x1fc47d9f279af03c, 0x3f6ffffff0000000, 1104},    {8, 0x00c0300c3f0dc3f7, 0xfdeffffff0000000, 1704},
}};

}  // namespace

std::vector<GameBrixoCore::GameBoard> BenchPositions::Crowded() {
    std::vector<GameBrixoCore::GameBoard> boards;
    boards.reserve(kCrowded.size());
    for (const Recorded& r : kCrowded) {
        GameBrixoCore::GameBoard board(r.f1, r.f2, r.size);
        board.score = r.score;
        board.aligns = &GameBrixoCore::GameBoardAligns::For(r.size);
        boards.push_back(board);
    }
    return boards;
}

}  // namespace tools
