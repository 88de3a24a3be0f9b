// The piece-generation worker and its hand-over to the game driver. Also run under ThreadSanitizer.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Backend.h"
#include "engine/GameGlobal.h"
#include "engine/PatternGenerate.h"
#include "engine/UniformRandom.h"

using namespace GameBrixoCore;
using namespace std::chrono_literals;

namespace {

constexpr auto kTimeout = 30s;  // generous: sanitizers slow the worker down a lot

// The driver's fixed-step poll: waits for the flag with acquire ordering, 1 ms between looks.
bool WaitForPieces(const Backend& backend) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!backend.Complete3pieces.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Blocks on the worker's own idle notice; also checks that it agrees with the flag it guards.
bool WaitUntilIdle(const Backend& backend) {
    const bool idle = backend.WaitIdle(kTimeout);
    EXPECT_EQ(idle, !backend.IsGenerating());
    return idle;
}

// Reads the result the way the driver does and clears the flag.
PieceSet Consume(Backend& backend) {
    EXPECT_TRUE(backend.patternsChar.has_value());
    const PieceSet pieces = backend.patternsChar.value_or(PieceSet{});
    backend.Complete3pieces.store(false);
    return pieces;
}

bool Offered(char16_t c) { return PatternGenerate::PATTERN_BRIXO.find(c) != std::u16string_view::npos; }

// Fills the first `cells` cells row by row: from 60 on the generator takes the smart way.
void Crowd(Backend& backend, int cells) {
    for (int k = 0; k < cells; ++k) backend.gameBoardManager.SetPosition(k / 10, k % 10);
}

// Keeps the worker's notices off standard error and lets the test read them.
struct LogSink {
    std::mutex mutex;
    std::vector<std::string> lines;
    void Attach(Backend& backend) {
        backend.logLine = [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
    }
};

TEST(BackendThread, DealsThreePiecesOfTheRandomDrawOnAnOpenBoard) {
    Backend backend(10);
    backend.StartThread(false);
    ASSERT_TRUE(WaitForPieces(backend));
    const PieceSet pieces = Consume(backend);
    const std::u16string_view drawable = GameGlobal::RAND_BRIXO.substr(0, GameGlobal::RAND_BRIXO.size() - 1);
    for (char16_t c : pieces) EXPECT_NE(drawable.find(c), std::u16string_view::npos) << static_cast<int>(c);
    EXPECT_NE(pieces[0], pieces[1]);
    EXPECT_NE(pieces[0], pieces[2]);
    EXPECT_NE(pieces[1], pieces[2]);

    // Consumed once: the flag stays down, the characters stay for a later look.
    ASSERT_TRUE(WaitUntilIdle(backend));
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(backend.Complete3pieces.load(std::memory_order_acquire));
    EXPECT_EQ(backend.patternsChar, pieces);
}

TEST(BackendThread, ARequestDuringAGenerationIsServedAndOnlyItsResultPublished) {
    LogSink log;
    Backend backend(10);
    log.Attach(backend);
    Crowd(backend, 60);  // the smart way: long enough to be caught running
    const PatternGenerate earlier(101), later(202);
    const GameBoard board = backend.gameBoardManager.GetGameBoard();
    const PieceSet expected = PatternGenerate(202).GeneratePattern(board, true, false);
    ASSERT_NE(PatternGenerate(101).GeneratePattern(board, true, false), expected) << "pick seeds that differ";

    backend.gameBoardManager.SetPatternGenerate(earlier);
    backend.StartThread(false);
    backend.gameBoardManager.SetPatternGenerate(later);
    backend.StartThread(false);
    ASSERT_TRUE(WaitForPieces(backend));
    EXPECT_EQ(Consume(backend), expected) << "the later request's pieces";

    ASSERT_TRUE(WaitUntilIdle(backend));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(backend.Complete3pieces.load(std::memory_order_acquire)) << "no second result after it";
    EXPECT_EQ(backend.patternsChar, expected);
}

// The process's threads, by their ids. A sanitizer may start helper threads of its own at any moment,
// so the tests compare the threads that existed at one moment with the same threads later.
std::set<std::string> ThreadIds() {
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ids.insert(task.path().filename());
    return ids;
}

// The threads that have appeared since `before`: the worker, and any helper a sanitizer started meanwhile.
std::set<std::string> Started(const std::set<std::string>& before) {
    std::set<std::string> started;
    std::ranges::set_difference(ThreadIds(), before, std::inserter(started, started.end()));
    return started;
}

// Waits until one of `threads` has left the process's list; false if none has by the timeout.
bool OneHasEnded(const std::set<std::string>& threads) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    for (;;) {
        const std::set<std::string> now = ThreadIds();
        if (std::ranges::any_of(threads, [&now](const std::string& id) { return !now.contains(id); })) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// Joined, not left behind: the destructor returns only once the worker has stopped, so nothing it does
// comes after. The kernel lists a joined thread a moment longer (it wakes the joiner before it is
// reaped), so its leaving the list is waited for; a worker still generating would count evaluations
// meanwhile.
TEST(BackendThread, DestroyingWithAGenerationInFlightJoinsTheWorker) {
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(testing::Message() << "round " << n);
        LogSink log;
        const std::set<std::string> before = ThreadIds();
        auto backend = std::make_unique<Backend>(10);
        log.Attach(*backend);
        Crowd(*backend, 60 + n % 5);
        backend->StartThread(n % 2 == 1);
        if (n % 3 == 0) backend->StartThread(false);  // one queued behind it as well
        const std::set<std::string> started = Started(before);
        ASSERT_FALSE(started.empty()) << "the worker runs";
        // From not yet picked up to well under way.
        std::this_thread::sleep_for(std::chrono::microseconds(n % 4 * 400));
        backend.reset();
        const uint64_t evaluations = GameGlobal::EvalCount.load();
        EXPECT_TRUE(OneHasEnded(started)) << "the worker's thread is gone";
        EXPECT_EQ(GameGlobal::EvalCount.load(), evaluations) << "no evaluation after the destructor returned";
    }
}

TEST(BackendThread, TheBoardMayChangeWhileTheWorkerRuns) {
    LogSink log;
    Backend backend(10);
    log.Attach(backend);
    Crowd(backend, 62);
    backend.StartThread(false);
    // The driver keeps playing on the main thread; the worker reads its own copy of the board.
    UniformRandom random(9);
    int changes = 0;
    while (!backend.Complete3pieces.load(std::memory_order_acquire) && changes < 100000) {
        const int r = random.Next(0, 10), c = random.Next(0, 10);
        if (!backend.SetFreeSquareOnBoard(c, r, true)) backend.SetFreeSquareOnBoard(c, r, false);
        if (changes % 7 == 0 && backend.gameBoardManager.PlayPattern(u'.', random.Next(0, 10), random.Next(0, 10)))
            backend.gameBoardManager.Simplify();
        ++changes;
    }
    ASSERT_TRUE(WaitForPieces(backend));
    for (char16_t c : Consume(backend)) EXPECT_TRUE(Offered(c));
}

TEST(BackendThread, ManyDealsOnACrowdedBoard) {
    LogSink log;
    Backend backend(10);
    log.Attach(backend);
    Crowd(backend, 64);
    ASSERT_GE(backend.gameBoardManager.GetGameBoard().BitCount(), 60);
    for (int deal = 0; deal < 40; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        backend.gameBoardManager.SetScore(deal * 100);  // through every score band
        backend.StartThread(deal % 4 == 3);
        ASSERT_TRUE(WaitForPieces(backend));
        for (char16_t c : Consume(backend)) EXPECT_TRUE(Offered(c)) << static_cast<int>(c);
    }
}

TEST(BackendThread, SmallBoardDealsFromTheSmartWay) {
    // The 36 outside cells of a size-8 board count towards the 60.
    LogSink log;
    Backend backend(8);
    log.Attach(backend);
    for (int c = 0; c < 8; ++c) {
        backend.gameBoardManager.SetPosition(0, c);
        backend.gameBoardManager.SetPosition(2, c);
        backend.gameBoardManager.SetPosition(4, c);
    }
    ASSERT_EQ(backend.gameBoardManager.GetGameBoard().BitCount(), 60);
    for (int deal = 0; deal < 5; ++deal) {
        backend.StartThread(false);
        ASSERT_TRUE(WaitForPieces(backend));
        for (char16_t c : Consume(backend)) EXPECT_TRUE(Offered(c));
    }
}

}  // namespace
