#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/GameBoardManager.h"

// The game driver's handle on the engine. Piece generation runs on a worker thread of its own; the
// result comes back through patternsChar and Complete3pieces, which the driver polls every fixed step:
//
//   if (backend.Complete3pieces.load(std::memory_order_acquire) && backend.patternsChar) {
//       use(*backend.patternsChar);
//       backend.Complete3pieces = false;
//   }
//
// The worker writes patternsChar first and raises the flag after it (release), so reading the flag
// (acquire) before the characters is all the synchronisation the driver needs.
//
// A generation works on a copy of the board taken when it was requested, so the driver may change the
// board meanwhile without racing the worker. Only one generation runs at a time: a request made while
// one runs is queued, and it supersedes the running one, whose result is dropped (the latest request is
// what the driver waits for). Destroying the Backend stops the worker and joins it.
class Backend {
public:
    // sizeBoard: 2 to 10 (std::invalid_argument otherwise, from the manager).
    explicit Backend(int32_t sizeBoard);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    GameBrixoCore::GameBoardManager gameBoardManager;
    std::optional<GameBrixoCore::PieceSet> patternsChar;  // empty until the first generation finishes
    std::atomic<bool> Complete3pieces{false};

    // Where the worker's notices go (one line each); standard error unless the game sets its log.
    std::function<void(const std::string&)> logLine;

    // Requests three pieces for the board as it is now (ez: the gentler mode of the change-blocks item).
    // Returns at once; clears Complete3pieces, so a result not yet consumed is dropped.
    void StartThread(bool ez);
    // True from a request until its result is published (or dropped by a later request).
    bool IsGenerating() const;
    // Blocks until no generation is running or queued, for at most `timeout`; returns !IsGenerating().
    // For callers that may wait (the engine tool, the autoplay's headless run), never for a frame.
    bool WaitIdle(std::chrono::nanoseconds timeout) const;

    int32_t GetScore() const { return gameBoardManager.GetScore(); }
    // The column comes first: free true empties cell (r, c), free false fills it.
    bool SetFreeSquareOnBoard(int c, int r, bool free);
    // A text picture of the board, row 0 first: "  +  " for a filled cell, "  _  " for an empty one.
    std::string putMatrixx() const;

private:
    struct Request {
        bool ez = false;
        GameBrixoCore::GameBoard board;
        GameBrixoCore::PatternGenerate generator;
    };

    void WorkerLoop();
    void Init3Piece(const Request& request);
    void Init3pieceEz(const Request& request);
    void Publish(const GameBrixoCore::PieceSet& pieces);
    void Log(const std::string& line) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable idle_;  // told whenever running_ falls
    std::optional<Request> pending_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread generatePatternThread;  // started with the first request, joined by the destructor
};
