#pragma once
#include <atomic>
#include <string>
#include <thread>

#include <httplib.h>

namespace desktop {

// An HTTP server on a free port of 127.0.0.1 for the length of a test, serving one document at
// /config.json and 404 elsewhere.
class LocalServer {
public:
    explicit LocalServer(std::string document) : document_(std::move(document)) {
        server_.Get("/config.json", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.set_content(document_, "application/json");
        });
        // One request per connection: a kept-alive one would hold stop() until it times out.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path = "/config.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::atomic<int> hits{0};

private:
    std::string document_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace desktop
