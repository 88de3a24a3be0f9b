#include "platform/scene/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

namespace {

struct Work {
    std::function<void()> run;
    bool owned = false;
    WeakRef<Object> owner;  // asked about on the main thread only
};

std::mutex queueMutex;
std::vector<Work> pending;  // guarded by queueMutex
// Only RunPending touches this one; its capacity is kept so a steady flow of posts allocates nothing.
std::vector<Work> running;
bool insideRunPending = false;

void Enqueue(Work work) {
    if (!work.run) return;
    std::lock_guard lock(queueMutex);
    pending.push_back(std::move(work));
}

void RunOne(Work& work) {
    try {
        work.run();
    } catch (const std::bad_alloc&) {
        throw;  // out of memory ends the game before this frame is committed
    } catch (const std::exception& e) {
        Log::Error(std::string("A main-thread callback threw: ") + e.what());
    } catch (...) {
        Log::Error("A main-thread callback threw a non-standard exception");
    }
}

// Static initialisation runs on the thread that starts the program, which is the main thread until
// start-up (or a test fixture) says otherwise.
std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> work) { Enqueue({std::move(work), false, {}}); }

void MainThread::Post(const WeakRef<Object>& owner, std::function<void()> work) {
    Enqueue({std::move(work), true, owner});
}

void MainThread::DropPending() {
    std::vector<Work> dropped;
    {
        std::lock_guard lock(queueMutex);
        dropped.swap(pending);
    }
    // Destroyed outside the lock: a callback's captures may post again as they go.
}

// Work posted while the batch runs (also by the batch itself) waits for the next frame: a callback that
// posts again can then never keep a frame from ending.
int MainThread::RunPending() {
    if (!IsMainThread()) {
        Log::Error("MainThread::RunPending called off the main thread; nothing ran");
        return 0;
    }
    if (insideRunPending) return 0;  // called from inside a posted callback: the outer call is still busy
    {
        std::lock_guard lock(queueMutex);
        if (pending.empty()) return 0;
        running.swap(pending);
    }
    insideRunPending = true;
    int ran = 0;
    for (Work& work : running) {
        if (work.owned && !work.owner) continue;  // its owner is gone
        RunOne(work);
        ++ran;
    }
    running.clear();
    insideRunPending = false;
    return ran;
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainThreadId.load(std::memory_order_acquire); }

void MainThread::SetMainThreadToCurrent() { mainThreadId.store(std::this_thread::get_id(), std::memory_order_release); }

void MainThread::AbortOffMainThread(const char* what) {
    std::ostringstream line;
    line << what << " was touched from thread " << std::this_thread::get_id() << ", but only the main thread ("
         << mainThreadId.load(std::memory_order_acquire) << ") may touch it\n";
    std::fputs(line.str().c_str(), stderr);
    std::abort();
}

}  // namespace platform
