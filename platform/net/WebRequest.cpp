#include "platform/net/WebRequest.h"

#include <utility>

#include "platform/scene/MainThread.h"
#include "platform/render/Texture.h"
#include "platform/net/WebRequestWorker.h"
#include "platform/net/WebUrl.h"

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
std::shared_ptr<Texture> DecodePicture(WebResponse& response, const std::string& url) {
    if (!response.ok) return nullptr;
    auto texture = Texture::Decode(response.body.data(), response.body.size(), WebUrl::ForDisplay(url));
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

}  // namespace

void WebRequest::Get(const std::string& url, std::function<void(const WebResponse&)> done) {
    Get(url, Options{}, std::move(done));
}

void WebRequest::Get(const std::string& url, const Options& options, std::function<void(const WebResponse&)> done) {
    Fetch(url, options, [done = std::move(done)](WebResponse&& response) {
        MainThread::Post([done, response = std::move(response)] {
            if (done) done(response);
        });
    });
}

void WebRequest::GetTexture(const std::string& url,
                            std::function<void(const WebResponse&, std::shared_ptr<Texture> texture)> done) {
    Fetch(url, Options{}, [url, done = std::move(done)](WebResponse&& response) {
        std::shared_ptr<Texture> texture = DecodePicture(response, url);
        MainThread::Post([done, response = std::move(response), texture = std::move(texture)] {
            if (done) done(response, texture);
        });
    });
}

void WebRequest::Shutdown() { WebRequestWorker::Instance().Shutdown(); }

}  // namespace platform
