#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/scene/PromotionBuilder.h"
#include "app/scene/ShellPanels.h"
#include "platform/services/Application.h"
#include "tests/app/scene/PromotionScene.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// The home panel's promotion as a player meets it: the app's button beside Play and the control that
// opens the panel of more apps.
class HomePromotionTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Application::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds `this`, so it is dropped before the fixture goes away.
        Application::SetUrlLauncher(nullptr);
        GameSceneFixture::TearDown();
    }
    // A missing object is reported but still returned as null, so callers check before using it.
    static SceneObject* Named(const std::string& name) {
        SceneObject* o = ShellPanels::FindNamed(SceneManager::GetActiveScene(), name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // Frames until `done`, with real time for the download thread to read the picture files.
    bool FramesUntil(const std::function<bool()>& done) {
        // The limit is 20 seconds of real time, not of game time; the condition is tested before
        // the clock, so one met late still counts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            backend->AdvanceFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Tap(const std::string& name) {
        if (SceneObject* o = Named(name)) backend->Tap(Vector2(o->position()));
        backend->AdvanceSeconds(0.5f);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(dataDir / "analytics.jsonl");
        // Events keep the order of the file's lines; a missing file gives an empty list.
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
        return events;
    }

    std::vector<std::string> opened;
};

TEST_F(HomePromotionTest, TheAppsButtonOpensItsLinkAndMoreAppsOpensThePanel) {
    OneAppCatalogue(dataDir);
    Open();
    SceneObject* clickable = Named(std::string(PromotionBuilder::kButtonName))->Find("Button");
    ASSERT_NE(clickable, nullptr);
    ASSERT_TRUE(FramesUntil([clickable] { return clickable->activeInHierarchy(); }));
    SceneObject* panel = Named(PromotionBuilder::kPanelName);
    ASSERT_NE(panel, nullptr);

    Tap(PromotionBuilder::kButtonName);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/one"});
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "CLICK_Sample_App_One"), 1);
    // Calling back() on an empty vector is undefined, hence the guard.
    EXPECT_EQ(events.empty() ? "" : events.back(), "CLICK_Sample_App_One");
    EXPECT_FALSE(panel->activeInHierarchy());

    Tap(PromotionBuilder::kMoreAppsName);
    EXPECT_TRUE(panel->activeInHierarchy());
    // Still one link: the second tap opened the panel without launching anything.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace

}  // namespace app
