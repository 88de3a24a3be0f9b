#pragma once
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/config/Context.h"
#include "game/config/cloud/CloudSdk.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MainThread.h"
#include "platform/services/Application.h"
#include "platform/services/LogCapture.h"
#include "tests/game/config/ScriptedCloud.h"

namespace game {

// A data folder and preference store of their own per test, the scripted cloud SDK installed, and the
// log captured. NewProcess simulates the next start of the app on the same device.
class ConfigFixture : public ::testing::Test {
protected:
    using Level = platform::LogCapture::Level;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quellix-config-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        log = std::make_unique<platform::LogCapture>();
        NewProcess();
    }

    void TearDown() override {
        EndProcess();
        log.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A new app process: fresh class-level state and cloud SDK, the store reopened from its file.
    void NewProcess(std::deque<cloud::DependencyStatus> checks = {}, bool completeOnWorkerThread = false) {
        EndProcess();
        platform::Application::SetPersistentDataPath(dataDir);
        platform::Prefs::Open(dataDir + "/prefs.db");
        cloud = std::make_unique<ScriptedCloud>(std::move(checks), completeOnWorkerThread);
        cloud::CloudSdk::SetInstance(cloud.get());
    }

    // The app's process ends: what it had queued runs, then everything is reset (the store committed
    // and closed, the SDK uninstalled) and the SDK's own threads end, their late work dropped with them.
    void EndProcess() {
        Settle();
        platform::Runtime::Reset();
        cloud.reset();
        platform::MainThread::DropPending();
    }

    // Runs main-thread work until `done` holds; false after the time-out.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (platform::MainThread::RunPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Runs what is already queued on the main thread, and what that queues in turn.
    static void Settle() {
        while (platform::MainThread::RunPending() > 0) {}
    }

    int FetchesCompleted() const { return log->Count(Level::Info, "Fetch Completed"); }
    int DependencyErrors() const { return log->Count(Level::Error, "cloud SDK dependencies"); }

    // Runs the start-up sequence and waits until the settings have been written, or the dependency check
    // has stopped it.
    void StartApp() {
        int fetches = FetchesCompleted();
        int errors = DependencyErrors();
        Context::Init();
        ASSERT_TRUE(RunUntil([&] { return FetchesCompleted() > fetches || DependencyErrors() > errors; }));
        Settle();
    }

    std::string WriteFile(const std::string& name, const std::string& content) const {
        std::string path = dataDir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Serves `document` from a file:// URL as the remote configuration.
    void ServeDocument(const std::string& document) {
        platform::Prefs::SetString("remote_config_url", "file://" + WriteFile("remote.json", document));
    }

    std::string dataDir;
    std::unique_ptr<ScriptedCloud> cloud;
    std::unique_ptr<platform::LogCapture> log;
};

}  // namespace game
