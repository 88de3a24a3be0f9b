#include "platform/net/WebRequest.h"

#include <utility>

#include "platform/net/WebRequestWorker.h"
#include "platform/render/Texture.h"
#include "platform/scene/MainThread.h"
#include "platform/services/DataFile.h"
#include "platform/services/WebUrl.h"

namespace platform {

namespace {

// Why the URL is not fetched at all; empty when it may be.
std::string RefusalReason(const std::string& url) {
    std::string scheme = WebUrl::Scheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return scheme.empty() ? "not a URL with a scheme"
                              : "the scheme " + scheme + " is not allowed (http, https and file are)";
    if (url.compare(scheme.size(), 3, "://") != 0) return "the URL has no \"//\" after its scheme";
    return {};
}

// The one place a downloaded picture is decoded (on the download thread, so no frame waits for it).
// A body that is not an image makes the response fail as well, so that `ok` always means "usable".
std::shared_ptr<Texture> DecodePicture(WebResponse& response, const std::string& url, size_t maxDecodedBytes) {
    if (!response.ok) return nullptr;
    auto texture =
        Texture::Decode(response.body.data(), response.body.size(), WebUrl::ForDisplay(url), maxDecodedBytes);
    if (!texture) {
        response.ok = false;
        response.error = WebUrl::ErrorLine(url, "the body is not a PNG or JPEG image");
    }
    return texture;
}

// Refused requests still answer through the main-thread queue: every callback runs in a later
// RunPending, never inside the call that made the request.
bool RefuseEarly(const std::string& url, const std::function<void(WebResponse&&)>& finished) {
    std::string refusal = RefusalReason(url);
    if (refusal.empty()) return false;
    WebResponse response;
    response.error = WebUrl::ErrorLine(url, refusal);
    finished(std::move(response));
    return true;
}

void Fetch(const std::string& url, const WebRequest::Options& options, std::function<void(WebResponse&&)> finished) {
    if (RefuseEarly(url, finished)) return;
    WebRequestWorker::Instance().Submit({url, options, std::move(finished)});
}

// Who an answer is for: nobody in particular, or an owner that must still exist when it arrives. The
// owner's handle travels through the download thread as a copy and is asked about on the main thread.
struct Recipient {
    bool owned = false;
    WeakRef<Object> owner;

    void Post(std::function<void()> work) const {
        if (owned) {
            MainThread::Post(owner, std::move(work));
        } else {
            MainThread::Post(std::move(work));
        }
    }
};

void Get(const std::string& url, const WebRequest::Options& options, Recipient to, WebRequest::Done done) {
    Fetch(url, options, [to = std::move(to), done = std::move(done)](WebResponse&& response) {
        to.Post([done, response = std::move(response)] {
            if (done) done(response);
        });
    });
}

void GetTexture(const std::string& url, Recipient to, size_t maxDecodedBytes, WebRequest::TextureDone done) {
    Fetch(url, WebRequest::Options{},
          [url, maxDecodedBytes, to = std::move(to), done = std::move(done)](WebResponse&& response) {
              std::shared_ptr<Texture> texture = DecodePicture(response, url, maxDecodedBytes);
              to.Post([done, response = std::move(response), texture = std::move(texture)] {
                  if (done) done(response, texture);
              });
          });
}

using PictureFile = WebRequest::PictureFile;

// Only what the file holds makes it "no picture": a read that failed says nothing about its bytes.
PictureFile::Outcome OutcomeOf(DataFile::Outcome read) {
    switch (read) {
        case DataFile::Outcome::NotAFile:
        case DataFile::Outcome::TooLarge: return PictureFile::Outcome::NotAPicture;
        default: return PictureFile::Outcome::Unreadable;
    }
}

PictureFile::Outcome OutcomeOf(Texture::DecodeFault fault) {
    return fault == Texture::DecodeFault::OverBudget ? PictureFile::Outcome::OverBudget
                                                     : PictureFile::Outcome::NotAPicture;
}

// On the download thread.
std::pair<PictureFile, std::shared_ptr<Texture>> DecodeFile(const std::string& path, size_t maxDecodedBytes) {
    const DataFile::Contents contents = DataFile::Read(path, Texture::kMaxDecodeBytes);
    PictureFile result;
    if (contents.outcome != DataFile::Outcome::Read) {
        result.outcome = contents.outcome == DataFile::Outcome::Missing ? PictureFile::Outcome::Unreadable
                                                                        : OutcomeOf(contents.outcome);
        result.error = path + " " + (contents.why.empty() ? "is gone" : contents.why);
        return {result, nullptr};
    }
    Texture::DecodeFault fault = Texture::DecodeFault::None;
    auto texture = Texture::Decode(reinterpret_cast<const uint8_t*>(contents.bytes.data()), contents.bytes.size(), path,
                                   maxDecodedBytes, &fault);
    if (texture) {
        result.outcome = PictureFile::Outcome::Decoded;
    } else {
        result.outcome = OutcomeOf(fault);
        result.error = path + (fault == Texture::DecodeFault::OverBudget ? " is over the decoded budget"
                                                                         : " is not a PNG or JPEG image");
    }
    return {result, texture};
}

}  // namespace

void WebRequest::ReadPictureFile(const std::string& path, const WeakRef<Object>& owner, size_t maxDecodedBytes,
                                 PictureFileDone done) {
    const Recipient to{true, owner};
    WebRequestWorker::Job job;
    job.url = path;
    job.finished = [to, done](WebResponse&& refused) {
        PictureFile result;
        result.error = refused.error;
        to.Post([done, result] {
            if (done) done(result, nullptr);
        });
    };
    job.local = [path, maxDecodedBytes, to, done = std::move(done)] {
        auto [result, texture] = DecodeFile(path, maxDecodedBytes);
        to.Post([done, result = std::move(result), texture = std::move(texture)] {
            if (done) done(result, texture);
        });
    };
    WebRequestWorker::Instance().Submit(std::move(job));
}

void WebRequest::Get(const std::string& url, Done done) { platform::Get(url, Options{}, {}, std::move(done)); }

void WebRequest::Get(const std::string& url, const Options& options, Done done) {
    platform::Get(url, options, {}, std::move(done));
}

void WebRequest::Get(const std::string& url, const WeakRef<Object>& owner, Done done) {
    platform::Get(url, Options{}, {true, owner}, std::move(done));
}

void WebRequest::Get(const std::string& url, const Options& options, const WeakRef<Object>& owner, Done done) {
    platform::Get(url, options, {true, owner}, std::move(done));
}

void WebRequest::GetTexture(const std::string& url, TextureDone done) {
    platform::GetTexture(url, {}, Texture::kMaxDecodedBytes, std::move(done));
}

void WebRequest::GetTexture(const std::string& url, const WeakRef<Object>& owner, TextureDone done) {
    platform::GetTexture(url, {true, owner}, Texture::kMaxDecodedBytes, std::move(done));
}

void WebRequest::GetTexture(const std::string& url, const WeakRef<Object>& owner, size_t maxDecodedBytes,
                            TextureDone done) {
    platform::GetTexture(url, {true, owner}, maxDecodedBytes, std::move(done));
}

void WebRequest::Shutdown() { WebRequestWorker::Instance().Shutdown(); }

void WebRequest::Abort() { WebRequestWorker::Instance().Abort(); }

}  // namespace platform
