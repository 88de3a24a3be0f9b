// Placing, clearing, evaluating and searching must never touch the heap: this binary replaces the
// global allocation functions with counting ones and runs each operation between two readings.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameBoard.h"
#include "engine/PatternManager.h"
#include "engine/SearchMove.h"
#include "engine/UniformRandom.h"
#include "tests/engine/TestBoards.h"

namespace {

// Shared by the whole process, so an allocation by the test framework or another thread between
// two readings would be counted too. Relaxed order is enough, as the number guards no other data.
std::atomic<long> allocations{0};

// Size 0 becomes 1 because malloc(0) may return null, whereas operator new has to return a
// non-null pointer or throw. The counter is raised first, so a failed request counts as well.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// posix_memalign takes powers of two that are multiples of sizeof(void*), so a smaller alignment
// is raised to that size: 4 becomes 8 on a 64-bit platform. Its memory is released with free, like
// that of malloc.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    if (posix_memalign(&p, alignment, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
    return p;
}

}  // namespace

// Replacements must stand in the global namespace to take effect, which is why the unnamed
// namespace is closed above and opened again below. The array, aligned and nothrow forms are
// replaced too, so that allocations through them are counted.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms turn the exception of the counting function into the null that their callers
// expect.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}

// Both allocation functions hand out memory that free accepts, so the forms of delete can share it
// and ignore the size and alignment arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

using namespace GameBrixoCore;

namespace {

volatile double sink = 0;  // keeps the optimiser from dropping the work

// Allocations made by one run of the operation, after a first run that may set up statics.
long AllocationsOf(const std::function<void()>& operation) {
    // Building the std::function may itself allocate, but that happens in the caller, before
    // either reading.
    operation();
    const long before = allocations.load();
    operation();
    return allocations.load() - before;
}

struct Sample {
    std::string name;
    GameBoard board;
};

std::vector<Sample> Samples() {
    // The fixed seed gives the same boards on each call. Entries in braces are evaluated from left
    // to right, so adding or moving one that draws from random changes the boards behind it.
    UniformRandom random(60);
    std::vector<Sample> positions = {
        {"empty 10", TestBoards::Inited(10)},
        {"empty 8", TestBoards::Inited(8)},
        {"crowded 10", TestBoards::Crowded(random, 60)},
        {"crowded 10 again", TestBoards::Crowded(random, 66)},
        {"crowded 8", TestBoards::RandomInner(random, 8, 60)},
    };
    // One with full lines waiting, so that placing clears them.
    GameBoard lines = TestBoards::Inited(10);
    // SetPosition does not clear, so row 2 and column 7 stay full until a placement with
    // isSimplify or a call of Simplify removes them.
    for (int j = 0; j < 10; ++j) {
        lines.SetPosition(2, j);
        lines.SetPosition(j, 7);
    }
    positions.push_back({"full lines", lines});
    return positions;
}

// Guards the tests below: if the replacements were not in use, their expected 0 would prove
// nothing. The int and the vector's buffer make 2.
TEST(NoAllocation, TheCounterSeesAnAllocation) {
    const long n = AllocationsOf([] {
        auto* p = new int(3);
        sink = *p;
        delete p;
        std::vector<int> v(10);
        sink = v[3];
    });
    EXPECT_EQ(n, 2);
}

TEST(NoAllocation, PlacingAndClearing) {
    for (const Sample& p : Samples()) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(AllocationsOf([&] {
                      // Tries the patterns at the top-left cells that keep their box, y rows by x
                      // columns, inside the square; placements refused because of filled cells are
                      // measured too. One copy clears lines while placing, the other is placed by
                      // name and cleared through Simplify, so both overloads and both ways of
                      // clearing are covered.
                      for (const Pattern& pattern : PatternManager::PAT)
                          for (int r = 0; r + pattern.y <= p.board.size; ++r)
                              for (int c = 0; c + pattern.x <= p.board.size; ++c) {
                                  GameBoard b = p.board;
                                  sink = b.PlaySingleMove(pattern, r, c, true);
                                  GameBoard byName = p.board;
                                  sink = byName.PlaySingleMove(pattern.GetName(), r, c, false);
                                  const SimplifyIndex cleared = byName.Simplify();
                                  sink = cleared.GetRows().size() + cleared.GetColumns().size();
                              }
                  }),
                  0);
    }
}

TEST(NoAllocation, Evaluating) {
    for (const Sample& p : Samples()) {
        SCOPED_TRACE(p.name);
        // One reading spans the three evaluations, so a failure does not tell which of them
        // allocated.
        EXPECT_EQ(AllocationsOf([&] { sink = p.board.Evaluate() + p.board.Compact() + p.board.Alignments(); }), 0);
    }
}

TEST(NoAllocation, Searching) {
    const std::vector<PieceSet> sets = {{u'o', u'o', u'.'}, {u'R', u'.', u'H'}, {u'O', u'V', u'L'}, {u'i', u'i', u'i'}};
    for (const Sample& p : Samples()) {
        SCOPED_TRACE(p.name);
        // Created outside the measured calls and reused for the whole board, so memory taken on
        // construction is not counted, while memory taken during a search is.
        SearchMove search;
        EXPECT_EQ(AllocationsOf([&] {
                      for (char16_t c : std::u16string_view(u".i-I_rtjlhvoHVRTJLOX"))
                          sink = search.EvaluateSingleMove(p.board, c).eval;
                  }),
                  0);
        for (const PieceSet& set : sets)
            EXPECT_EQ(AllocationsOf([&] { sink = search.SearchBestMove(p.board, set).eval; }), 0);
    }
}

}  // namespace
