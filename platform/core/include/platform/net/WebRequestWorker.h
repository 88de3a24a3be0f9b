#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebRequest.h"

namespace platform {

// The download thread behind WebRequest: one thread driving every transfer at once through one curl
// multi handle. It starts with the first request and stops at Shutdown (finishing what is queued), at
// Abort or at exit (dropping it); a request after Shutdown or Abort starts it again.
//
// No stop waits for long. Shutdown gives the transfers kDrainWait to finish, then ends the rest with a
// "cancelled" answer. A thread that still has not ended kStopWait after it was told to (held in a system
// call) is left behind, with an error line: it answers nothing more, requests answer at once with an
// error until it has ended, and the next request after that starts a fresh thread.
class WebRequestWorker {
public:
    static constexpr std::chrono::milliseconds kDrainWait{2000};
    static constexpr std::chrono::milliseconds kStopWait{2000};

    struct Job {
        std::string url;  // already checked to be http, https or file
        WebRequest::Options options;
        // Runs on the download thread when the transfer ends; hands the result on to the main thread.
        std::function<void(WebResponse&&)> finished;
        // Work with no transfer (reading a file of the data folder), done on the download thread in its
        // place; it hands its own result on. `finished` then answers only when the job is cancelled or
        // refused before it ran (`url` names it in that answer).
        std::function<void()> local = {};
    };

    // Never destroyed (a thread left behind may still use it); stopped at exit, see the .cpp.
    static WebRequestWorker& Instance();
    WebRequestWorker(const WebRequestWorker&) = delete;
    WebRequestWorker& operator=(const WebRequestWorker&) = delete;

    struct Transfer;  // one transfer in flight (defined with the thread's code)

    void Submit(Job job);  // any thread
    // Waits until every submitted transfer has finished and the thread has ended, within the bounds above.
    void Shutdown();
    // Ends the thread without finishing what is in flight or queued: those jobs never call `finished`
    // (one that had just finished may have called it already).
    void Abort();
    // Abort, then lets go of curl unless a thread was left behind (at exit).
    void StopForExit();

private:
    // Draining: Shutdown waits for the work to finish. Cancelling: what is left is answered with an error.
    // Aborting: what is left is dropped.
    enum class State { Idle, Running, Draining, Cancelling, Aborting, Exited };
    // What the thread does after taking the submitted jobs.
    enum class Next { Work, Cancel, Drop, End };

    WebRequestWorker();
    ~WebRequestWorker() = default;
    bool EndedLocked() const { return state_ == State::Idle || state_ == State::Exited; }
    void StartThreadLocked();
    void JoinLocked();
    void HaltLocked(State how);
    bool WaitForEndLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds limit);
    void AbandonLocked();
    void Wake();
    void Run();
    // Takes the submitted jobs, waiting for some when nothing is in flight.
    Next TakeIncoming(std::vector<Job>& jobs);
    void EndRun();
    void Start(Job& job);
    void FinishDone();
    void Finish(Transfer* transfer, int curlCode);
    void Deliver(Job& job, WebResponse&& response);
    void CancelAll(std::vector<Job>& queued);
    void DropAll();

    void* multi_ = nullptr;  // CURLM*, made and freed under mutex_ with each run of the thread
    std::mutex mutex_;
    std::condition_variable wake_;  // work arrived or the state changed (the thread is idle)
    std::condition_variable exited_;  // the thread is about to end
    std::vector<Job> incoming_;  // guarded by mutex_
    State state_ = State::Idle;  // guarded by mutex_
    bool abandoned_ = false;  // guarded by mutex_: the thread was left behind (it ends with Exited)
    std::thread thread_;  // started and joined under mutex_
    // Set with Cancelling and Aborting: curl's progress callback ends the transfers in flight with it.
    std::atomic<bool> halt_{false};
    // Download thread only.
    std::vector<std::unique_ptr<Transfer>> active_;
};

}  // namespace platform
