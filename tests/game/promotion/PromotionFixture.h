#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "game/promotion/GetAppPromotion.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

// A local HTTP server of named bodies, counting the requests each path gets.
class PictureServer {
public:
    PictureServer() {
        server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++hits_[request.path];
            auto body = bodies_.find(request.path);
            if (body == bodies_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(body->second, "image/png");
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PictureServer() {
        server_.stop();
        thread_.join();
    }
    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        bodies_[path] = std::move(body);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> hits_;
    int port_ = 0;
    std::thread thread_;
};

// A headless runtime on a data folder of its own, the log captured, and helpers to make pictures, read
// the analytics events and wait for the download thread's answers.
class PromotionFixture : public ::testing::Test {
protected:
    using Level = platform::LogCapture::Level;

    void SetUp() override {
        platform::Runtime::Reset();
        dataDir =
            std::filesystem::temp_directory_path() / ("quellix-promotion-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        backend = std::make_unique<platform::HeadlessBackend>();
        platform::Application::SetPersistentDataPath(dataDir.string());
        platform::Prefs::Open((dataDir / "prefs.db").string());
        log = std::make_unique<platform::LogCapture>();
    }
    void TearDown() override {
        backend.reset();
        platform::Runtime::Reset();
        log.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A PNG of one colour.
    static std::string Png(int side, uint8_t red) {
        const platform::Texture texture(side, side, std::vector<uint8_t>(size_t(side) * side * 4, red));
        const std::vector<uint8_t> png = texture.EncodePng();
        EXPECT_FALSE(png.empty());
        return std::string(png.begin(), png.end());
    }

    // A button (or panel) on a new object, its clickable part and icon as children.
    template <class T>
    T* Make() {
        platform::SceneObject* holder = platform::SceneObject::Create("Promotion");
        holder->SetActive(false);
        T* controller = holder->AddComponent<T>();
        platform::SceneObject* clickable = platform::SceneObject::Create("Button", holder);
        clickable->SetActive(false);
        controller->button = clickable;
        controller->icon = clickable->AddComponent<platform::RawImage>();
        controller->textName = holder->AddComponent<platform::Text>();
        holder->SetActive(true);
        return controller;
    }
    // Frames of game time until `done` holds, letting the download thread answer; false after 10 s.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            backend->AdvanceFrame(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Lets every request made so far answer.
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            backend->AdvanceFrame(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
        return events;
    }

    static std::vector<AppPromotionData>& Catalogue() { return GetAppPromotion::Instance()->listAppData; }

    std::filesystem::path dataDir;
    std::unique_ptr<platform::HeadlessBackend> backend;
    std::unique_ptr<platform::LogCapture> log;
};

// The fixture with a local picture server already serving a button icon ("/icon.png", 8 px) and a
// panel picture ("/full.png", 16 px).
class ServedPromotionFixture : public PromotionFixture {
protected:
    PictureServer server;

    void SetUp() override {
        PromotionFixture::SetUp();
        server.Serve("/icon.png", Png(8, 200));
        server.Serve("/full.png", Png(16, 100));
    }
};

}  // namespace game
