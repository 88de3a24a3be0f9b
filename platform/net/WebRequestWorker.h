#pragma once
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
class WebRequestWorker {
public:
    struct Job {
        std::string url;  // already checked to be http, https or file
        WebRequest::Options options;
        // Runs on the download thread when the transfer ends; hands the result on to the main thread.
        std::function<void(WebResponse&&)> finished;
    };

    static WebRequestWorker& Instance();
    ~WebRequestWorker();
    WebRequestWorker(const WebRequestWorker&) = delete;
    WebRequestWorker& operator=(const WebRequestWorker&) = delete;

    struct Transfer;  // one transfer in flight (defined with the thread's code)

    void Submit(Job job);  // any thread
    // Waits until every submitted transfer has finished and the thread has ended.
    void Shutdown();
    // Ends the thread without finishing what is in flight or queued: those jobs never call `finished`
    // (one that had just finished may have called it already).
    void Abort();

private:
    enum class State { Idle, Running, Draining, Aborting, Exited };

    WebRequestWorker();
    void StartThreadLocked();
    void JoinLocked();
    void Wake();
    void Run();
    // Takes the submitted jobs, waiting for some when nothing is in flight; false when the thread should end.
    bool TakeIncoming(std::vector<Job>& jobs);
    void Start(Job& job);
    void FinishDone();
    void Finish(Transfer* transfer, int curlCode);
    void DropAll();

    void* multi_ = nullptr;  // CURLM*, made and freed under mutex_ with each run of the thread
    std::mutex mutex_;
    std::condition_variable wake_;    // work arrived or the state changed (the thread is idle)
    std::condition_variable exited_;  // the thread is about to end
    std::vector<Job> incoming_;  // guarded by mutex_
    State state_ = State::Idle;  // guarded by mutex_
    std::thread thread_;         // started and joined under mutex_
    // Download thread only.
    std::vector<std::unique_ptr<Transfer>> active_;
};

}  // namespace platform
