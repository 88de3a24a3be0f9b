#include "platform/net/WebRequestWorker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <SDL_thread.h>
#include <curl/curl.h>
#include <sys/stat.h>

#include "platform/services/Log.h"
#include "platform/services/WebUrl.h"

namespace platform {

struct WebRequestWorker::Transfer {
    Job job;
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    bool overCap = false;
    char curlError[CURL_ERROR_SIZE] = {};
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

constexpr const char* kCancelled = "cancelled: the download thread was shut down before the transfer finished";

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Bytes beyond the cap end the transfer: returning less than was given makes curl stop with an error.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<WebRequestWorker::Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->job.options.maxBytes) {
        transfer->overCap = true;
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// Called by curl all through every transfer, also while it waits; non-zero ends the transfer at once
// (CURLE_ABORTED_BY_CALLBACK).
int Progress(void* halt, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(halt)->load() ? 1 : 0;
}

std::string ByteCount(size_t bytes) {
    constexpr size_t kMiB = size_t{1024} * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool IsHttp(CURL* easy) {
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    return scheme && strncasecmp(scheme, "http", 4) == 0;
}

WebResponse Failed(const std::string& url, const std::string& why) {
    WebResponse response;
    response.error = WebUrl::ErrorLine(url, why);
    return response;
}

// Why a file:// URL is not read: only regular files are. Opening a FIFO would hold the thread until
// someone writes to it, and a device may never end. The path checked is the one curl opens, the URL's
// path percent-decoded; whatever curl cannot make sense of is left for curl to report.
std::string FileRefusal(const std::string& url) {
    if (WebUrl::Scheme(url) != "file") return {};
    CURLU* parsed = curl_url();
    char* path = nullptr;
    std::string why;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
        struct stat info {};
        if (stat(path, &info) == 0 && !S_ISREG(info.st_mode)) why = "not a regular file";
    }
    curl_free(path);
    curl_url_cleanup(parsed);
    return why;
}

// Why the transfer failed; empty when it succeeded.
std::string Failure(const WebRequestWorker::Transfer& transfer, CURLcode code, bool http, long status) {
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return "the response is larger than the " + ByteCount(transfer.job.options.maxBytes) + " cap";
    if (code == CURLE_ABORTED_BY_CALLBACK) return kCancelled;
    if (code == CURLE_UNSUPPORTED_PROTOCOL)  // the first URL was checked: a redirect led elsewhere
        return std::string("redirected to a scheme that is not allowed: ") + transfer.curlError;
    if (code == CURLE_OPERATION_TIMEDOUT)
        return "timed out after " + std::to_string(transfer.job.options.timeoutMs) + " ms";
    if (code != CURLE_OK) return transfer.curlError[0] ? transfer.curlError : curl_easy_strerror(code);
    if (http && (status < 200 || status > 299)) return "HTTP status " + std::to_string(status);
    return {};
}

// Made on first use, so it runs at exit before the main-thread queue the worker posts to is destroyed.
struct StopAtExit {
    WebRequestWorker* worker;
    ~StopAtExit() { worker->StopForExit(); }
};

}  // namespace

WebRequestWorker& WebRequestWorker::Instance() {
    static WebRequestWorker* worker = new WebRequestWorker;
    static StopAtExit stop{worker};
    return *worker;
}

WebRequestWorker::WebRequestWorker() { curl_global_init(CURL_GLOBAL_DEFAULT); }

// At exit nobody will run the callbacks any more: transfers in flight are dropped, not awaited.
void WebRequestWorker::StopForExit() {
    Abort();
    std::lock_guard lock(mutex_);
    if (!abandoned_) curl_global_cleanup();  // a thread left behind may still be inside curl
}

void WebRequestWorker::Submit(Job job) {
    std::unique_lock lock(mutex_);
    if (state_ == State::Cancelling || state_ == State::Aborting) {
        // Being stopped, or left behind and not ended yet: no thread is there to take it.
        lock.unlock();
        job.finished(Failed(job.url, "the download thread is still stopping"));
        return;
    }
    incoming_.push_back(std::move(job));
    if (EndedLocked())
        StartThreadLocked();
    else
        Wake();
}

// The thread sleeps either in TakeIncoming (nothing in flight) or in curl_multi_poll: wake both.
void WebRequestWorker::Wake() {
    wake_.notify_one();
    curl_multi_wakeup(Multi(multi_));
}

// Each run of the thread has its own multi handle, so Shutdown also closes the connections it kept open.
void WebRequestWorker::StartThreadLocked() {
    JoinLocked();
    multi_ = curl_multi_init();
    // Like a browser: a few connections per server, reused, rather than one per picture at once.
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
    state_ = State::Running;
    thread_ = std::thread(&WebRequestWorker::Run, this);
}

// The thread has said it is ending and needs the lock no more, so joining it under the lock is safe. A
// thread left behind is no longer joinable; it has stopped using the multi handle once it said so too.
void WebRequestWorker::JoinLocked() {
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(Multi(multi_));
    multi_ = nullptr;
    state_ = State::Idle;
    abandoned_ = false;
    halt_ = false;
}

// Cancelling or Aborting; an abort is never turned back into a cancel.
void WebRequestWorker::HaltLocked(State how) {
    if (EndedLocked() || state_ == State::Aborting) return;
    state_ = how;
    halt_ = true;
    Wake();
}

bool WebRequestWorker::WaitForEndLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds limit) {
    return exited_.wait_for(lock, limit, [this] { return EndedLocked(); });
}

// Whatever the thread finishes once it is out is dropped: by then nobody may be left to take it.
void WebRequestWorker::AbandonLocked() {
    thread_.detach();
    abandoned_ = true;
    state_ = State::Aborting;
    halt_ = true;
    Log::Error("WebRequest: the download thread did not stop within " + std::to_string(kStopWait.count()) +
               " ms (held in a system call) and is left to end on its own");
}

void WebRequestWorker::Shutdown() {
    std::unique_lock lock(mutex_);
    if (abandoned_ && !EndedLocked()) return;  // it answers nothing more
    if (state_ == State::Running) {
        state_ = State::Draining;
        Wake();
    }
    if (!WaitForEndLocked(lock, kDrainWait)) {
        HaltLocked(State::Cancelling);
        if (!WaitForEndLocked(lock, kStopWait)) {
            AbandonLocked();
            return;
        }
    }
    JoinLocked();
}

void WebRequestWorker::Abort() {
    std::unique_lock lock(mutex_);
    if (abandoned_ && !EndedLocked()) return;  // it drops everything once it is out
    HaltLocked(State::Aborting);
    if (!WaitForEndLocked(lock, kStopWait)) {
        AbandonLocked();
        return;
    }
    JoinLocked();
}

void WebRequestWorker::Run() {
    std::vector<Job> jobs;
    for (Next next = TakeIncoming(jobs); next != Next::End; next = TakeIncoming(jobs)) {
        if (next == Next::Cancel) {
            CancelAll(jobs);
            break;
        }
        if (next == Next::Drop) {
            DropAll();
            break;
        }
        for (Job& job : jobs) Start(job);
        jobs.clear();
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        FinishDone();
        // Sleeps until a socket is ready, a curl timer is due or Submit/Shutdown wakes it; a wake-up
        // that came before this call makes it return at once, so none is lost.
        if (!active_.empty()) curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
    }
    jobs.clear();
    EndRun();
    // Pictures are decoded on this thread, and SDL keeps its error text per thread until told to free it.
    SDL_TLSCleanup();
}

WebRequestWorker::Next WebRequestWorker::TakeIncoming(std::vector<Job>& jobs) {
    std::unique_lock lock(mutex_);
    if (active_.empty()) wake_.wait(lock, [this] { return !incoming_.empty() || state_ != State::Running; });
    jobs.swap(incoming_);
    switch (state_) {
        case State::Cancelling: return Next::Cancel;
        case State::Aborting: return Next::Drop;
        case State::Draining: return jobs.empty() && active_.empty() ? Next::End : Next::Work;
        default: return Next::Work;
    }
}

// The last the thread does with the multi handle and the lock.
void WebRequestWorker::EndRun() {
    std::lock_guard lock(mutex_);
    state_ = State::Exited;
    exited_.notify_all();
}

void WebRequestWorker::Start(Job& job) {
    if (job.local) {
        {
            std::lock_guard lock(mutex_);
            if (state_ == State::Aborting) return;  // dropped, as Deliver drops an answer
        }
        job.local();
        return;
    }
    if (std::string refusal = FileRefusal(job.url); !refusal.empty()) {
        Deliver(job, Failed(job.url, refusal));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    if (transfer->job.options.timeoutMs <= 0) transfer->job.options.timeoutMs = WebRequest::Options{}.timeoutMs;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    if (!easy) {
        Finish(transfer.get(), CURLE_FAILED_INIT);
        return;
    }
    const WebRequest::Options& options = transfer->job.options;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->curlError);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &halt_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server must never be able to send us to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    // Refuses an announced length over the cap before any byte arrives; Receive catches the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<size_t>(options.maxBytes, size_t{INT64_MAX})));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts the decoded bytes
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "QuellixMordu/0.1");
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Finish(transfer.get(), CURLE_FAILED_INIT);
        return;
    }
    active_.push_back(std::move(transfer));
}

void WebRequestWorker::FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;  // the message is gone once the handle is removed
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        curl_multi_remove_handle(Multi(multi_), easy);
        Finish(transfer, code);
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& item) { return item.get() == transfer; });
        if (it != active_.end()) active_.erase(it);
    }
}

void WebRequestWorker::Finish(Transfer* transfer, int curlCode) {
    WebResponse response;
    bool http = false;
    if (transfer->easy) {
        http = IsHttp(transfer->easy);
        if (http) curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    }
    std::string why = Failure(*transfer, static_cast<CURLcode>(curlCode), http, response.status);
    response.ok = why.empty();
    if (!response.ok) response.error = WebUrl::ErrorLine(transfer->job.url, why);
    if (!transfer->overCap) response.body = std::move(transfer->body);
    Deliver(transfer->job, std::move(response));
}

void WebRequestWorker::Deliver(Job& job, WebResponse&& response) {
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Aborting) return;  // dropped: nobody waits for it any more
    }
    job.finished(std::move(response));
}

// Shutdown has waited long enough: what is in flight or queued is answered, with the "cancelled" error.
void WebRequestWorker::CancelAll(std::vector<Job>& queued) {
    for (auto& transfer : active_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        Finish(transfer.get(), CURLE_ABORTED_BY_CALLBACK);
    }
    active_.clear();
    for (Job& job : queued) Deliver(job, Failed(job.url, kCancelled));
}

void WebRequestWorker::DropAll() {
    for (auto& transfer : active_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    active_.clear();
}

}  // namespace platform
