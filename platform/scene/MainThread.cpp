#include "platform/scene/MainThread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> pending;  // guarded by queueMutex
// Only RunPending touches this one; its capacity is kept so a steady flow of posts allocates nothing.
std::vector<std::function<void()>> running;
bool insideRunPending = false;

// Static initialisation runs on the thread that starts the program, which is the main thread until
// start-up (or a test fixture) says otherwise.
std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(queueMutex);
    pending.push_back(std::move(work));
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
    for (auto& work : running) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("A main-thread callback threw: ") + e.what());
        } catch (...) {
            Log::Error("A main-thread callback threw a non-standard exception");
        }
        ++ran;
    }
    running.clear();
    insideRunPending = false;
    return ran;
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId.load(std::memory_order_acquire);
}

void MainThread::SetMainThreadToCurrent() {
    mainThreadId.store(std::this_thread::get_id(), std::memory_order_release);
}

}  // namespace platform
