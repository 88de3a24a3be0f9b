/*
 * Deals pieces on one worker thread, so the caller does not run the search itself. StartThread
 * files a request in pending_, which holds one at a time; WorkerLoop takes it and generates with
 * the lock released, and Publish stores the pieces and raises Complete3pieces. mutex_ guards
 * pending_, running_ and stopping_, and work counts as in progress while a request is either
 * waiting or running.
 */
#include "engine/Backend.h"

#include <cstdio>
#include <new>

using GameBrixoCore::PieceSet;

Backend::Backend(int32_t sizeBoard) : gameBoardManager(sizeBoard) {}

Backend::~Backend() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    // A generation in flight finishes first (it is bounded: a few milliseconds); its result is dropped.
    if (generatePatternThread.joinable()) generatePatternThread.join();
}

void Backend::StartThread(bool ez) {
    bool superseding = false;
    {
        std::lock_guard lock(mutex_);
        superseding = running_ || pending_.has_value();
        // Lowered in the same locked section that files the request: an older result published
        // later finds pending_ set and cannot raise the flag again.
        Complete3pieces.store(false, std::memory_order_relaxed);
        // Replaces a request the worker has not taken yet, so of several quick calls only the last
        // is served.
        pending_ = Request{ez, gameBoardManager.GetGameBoard(), gameBoardManager.GetPatternGenerate()};
        if (!generatePatternThread.joinable()) generatePatternThread = std::thread(&Backend::WorkerLoop, this);
    }
    wake_.notify_one();
    if (superseding)
        Log("piece generation requested while another was in progress: the earlier one's result will be "
            "dropped and this request served next");
}

bool Backend::IsGenerating() const {
    std::lock_guard lock(mutex_);
    return running_ || pending_.has_value();
}

bool Backend::WaitIdle(std::chrono::nanoseconds timeout) const {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return !running_ && !pending_.has_value(); });
}

void Backend::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
        if (stopping_) return;
        const Request request = std::move(*pending_);
        // A moved-from optional still has a value; without the reset, Publish would take every
        // result for stale.
        pending_.reset();
        running_ = true;
        // Publish locks mutex_ itself, so generating with it held would deadlock.
        lock.unlock();
        try {
            if (request.ez)
                Init3pieceEz(request);
            else
                Init3Piece(request);
        } catch (const std::bad_alloc&) {
            throw;  // out of memory ends the process; a driver waiting for a deal forever would not
        } catch (const std::exception& e) {
            // Nothing is published: the driver keeps waiting and the log says why.
            Log(std::string("piece generation failed: ") + e.what());
            // The loop's own lock is released here; this one ends with the handler, before the
            // loop locks again.
            std::lock_guard failed(mutex_);
            running_ = false;
            idle_.notify_all();
        }
        lock.lock();
    }
}

void Backend::Init3Piece(const Request& request) {
    Publish(request.generator.GeneratePattern(request.board, true, false));
}

void Backend::Init3pieceEz(const Request& request) {
    Publish(request.generator.GeneratePattern(request.board, true, true));
}

void Backend::Publish(const PieceSet& pieces) {
    std::lock_guard lock(mutex_);
    running_ = false;
    idle_.notify_all();
    // A newer request (or shutdown) makes this result stale: the driver waits for the latest one.
    if (stopping_ || pending_.has_value()) return;
    patternsChar = pieces;
    // The release store comes after the pieces are written, so a reader that loads true with
    // acquire sees them.
    Complete3pieces.store(true, std::memory_order_release);
}

bool Backend::SetFreeSquareOnBoard(int c, int r, bool free) {
    return free ? gameBoardManager.SetFreePosition(r, c) : gameBoardManager.SetPosition(r, c);
}

std::string Backend::putMatrixx() const {
    const GameBrixoCore::GameBoard& board = gameBoardManager.GetGameBoard();
    std::string text;
    // Each row takes 5 characters per cell and 2 for its end: 520 in all at size 10.
    text.reserve(static_cast<size_t>(board.size) * (board.size * 5 + 2));
    for (int row = 0; row < board.size; ++row) {
        for (int column = 0; column < board.size; ++column)
            text += board.CheckPosition(row, column) ? "  +  " : "  _  ";
        text += " \n";
    }
    return text;
}

void Backend::Log(const std::string& line) const {
    if (logLine)
        logLine(line);
    else
        std::fprintf(stderr, "Backend: %s\n", line.c_str());
}
