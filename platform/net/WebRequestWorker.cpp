#include "platform/net/WebRequestWorker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <SDL2/SDL_thread.h>
#include <curl/curl.h>

#include "platform/net/WebUrl.h"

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

std::string ByteCount(size_t bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool IsHttp(CURL* easy) {
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    return scheme && strncasecmp(scheme, "http", 4) == 0;
}

}  // namespace

WebRequestWorker& WebRequestWorker::Instance() {
    // Made on first use, so it is destroyed at exit before the main-thread queue it posts to.
    static WebRequestWorker worker;
    return worker;
}

WebRequestWorker::WebRequestWorker() { curl_global_init(CURL_GLOBAL_DEFAULT); }

// At exit nobody will run the callbacks any more: transfers in flight are dropped, not awaited.
WebRequestWorker::~WebRequestWorker() {
    Abort();
    curl_global_cleanup();
}

void WebRequestWorker::Submit(Job job) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Aborting) return;  // being stopped: everything submitted is being dropped
    incoming_.push_back(std::move(job));
    if (state_ == State::Idle || state_ == State::Exited)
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

// The thread has said it is ending and needs the lock no more, so joining it under the lock is safe.
void WebRequestWorker::JoinLocked() {
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(Multi(multi_));
    multi_ = nullptr;
}

void WebRequestWorker::Shutdown() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Running) {
        state_ = State::Draining;
        Wake();
    }
    exited_.wait(lock, [this] { return state_ == State::Idle || state_ == State::Exited; });
    JoinLocked();
    state_ = State::Idle;
}

void WebRequestWorker::Abort() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Running || state_ == State::Draining) {
        state_ = State::Aborting;
        Wake();
    }
    exited_.wait(lock, [this] { return state_ == State::Idle || state_ == State::Exited; });
    JoinLocked();
    state_ = State::Idle;
}

void WebRequestWorker::Run() {
    std::vector<Job> jobs;
    while (TakeIncoming(jobs)) {
        for (Job& job : jobs) Start(job);
        jobs.clear();
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        FinishDone();
        // Sleeps until a socket is ready, a curl timer is due or Submit/Shutdown wakes it; a wake-up
        // that came before this call makes it return at once, so none is lost.
        if (!active_.empty()) curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
    }
    // Pictures are decoded on this thread, and SDL keeps its error text per thread until told to free it.
    SDL_TLSCleanup();
}

bool WebRequestWorker::TakeIncoming(std::vector<Job>& jobs) {
    std::unique_lock lock(mutex_);
    if (active_.empty())
        wake_.wait(lock, [this] { return !incoming_.empty() || state_ != State::Running; });
    bool end = false;
    if (state_ == State::Aborting) {
        DropAll();
        incoming_.clear();
        end = true;
    } else {
        jobs.swap(incoming_);
        end = state_ == State::Draining && jobs.empty() && active_.empty();
    }
    if (end) {
        state_ = State::Exited;
        exited_.notify_all();
    }
    return !end;
}

void WebRequestWorker::Start(Job& job) {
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
    auto code = static_cast<CURLcode>(curlCode);
    WebResponse response;
    bool http = false;
    if (transfer->easy) {
        http = IsHttp(transfer->easy);
        if (http) curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    }
    std::string why;
    if (transfer->overCap || code == CURLE_FILESIZE_EXCEEDED)
        why = "the response is larger than the " + ByteCount(transfer->job.options.maxBytes) + " cap";
    else if (code == CURLE_UNSUPPORTED_PROTOCOL)  // the first URL was checked: a redirect led elsewhere
        why = std::string("redirected to a scheme that is not allowed: ") + transfer->curlError;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        why = "timed out after " + std::to_string(transfer->job.options.timeoutMs) + " ms";
    else if (code != CURLE_OK)
        why = transfer->curlError[0] ? transfer->curlError : curl_easy_strerror(code);
    else if (http && (response.status < 200 || response.status > 299))
        why = "HTTP status " + std::to_string(response.status);
    response.ok = why.empty();
    if (!response.ok) response.error = WebUrl::ErrorLine(transfer->job.url, why);
    if (!transfer->overCap) response.body = std::move(transfer->body);
    transfer->job.finished(std::move(response));
}

void WebRequestWorker::DropAll() {
    for (auto& transfer : active_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    active_.clear();
}

}  // namespace platform
