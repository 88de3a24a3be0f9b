#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/ads/AdOverlay.h"
#include "desktop/ads/AdSandbox.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"

namespace game {

// The ad clients on the desktop stand-ins, headless, with a data folder of the test's own in which a
// test writes its ads-sandbox.json before the first ad is asked for.
class AdSandboxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Runtime::Reset();
        dataDir =
            std::filesystem::temp_directory_path() / ("quellix-ads-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        platform::Application::SetPersistentDataPath(dataDir.string());
        backend = std::make_unique<platform::HeadlessBackend>();
    }
    void TearDown() override {
        backend.reset();
        platform::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
    // A clean start for the next case of a table, on an empty data folder.
    void Restart() {
        TearDown();
        SetUp();
    }

    void WriteSandbox(const std::string& text) const {
        std::ofstream(dataDir / desktop::AdSandbox::kFileName, std::ios::binary) << text;
    }

    // Frames of 0.1 s until `done`, for at most `seconds`; whether it came.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (float waited = 0.0f; waited <= seconds; waited += 0.1f) {
            if (done()) return true;
            backend->AdvanceFrame(0.1f);
        }
        return done();
    }

    // The overlay on screen, or null.
    static desktop::AdOverlay* Overlay() {
        platform::SceneObject* o =
            platform::SceneManager::DontDestroyOnLoadScene().Find(desktop::AdOverlay::kObjectName);
        return o != nullptr && o->activeInHierarchy() ? o->GetComponent<desktop::AdOverlay>() : nullptr;
    }
    // The player taps the overlay's close control: pressed in one frame, released in the next.
    void TapClose() {
        desktop::AdOverlay* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        backend->Tap(platform::Vector2(overlay->gameObject()->Find(desktop::AdOverlay::kCloseName)->position()));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<platform::HeadlessBackend> backend;
};

}  // namespace game
