#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/Loadding.h"
#include "game/shell/MainMenuController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"

using namespace platform;

namespace game {

namespace {

// The loading screen (index 0) and three game scenes, each an empty scene that leaves its name behind
// when it is built.
class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        preparationFrames = SceneManager::asyncPreparationFrames;
        SceneManager::Register(0, "Loading", [this](Scene&) {
            SceneObject* screen = SceneObject::Create("Loading");
            loading = screen->AddComponent<Loadding>();
            slider = SceneObject::Create("Slider", screen)->AddComponent<Slider>();
            loading->slide = slider;
            slider->onValueChanged.AddListener([this](float value) { shown.push_back(value); });
        });
        for (const char* name : {"Game", MainMenuController::kQuellixGame, MainMenuController::kBrixoGame}) {
            const int index = int(built.size()) + 1;
            SceneManager::Register(index, name, [this, name](Scene&) { built.push_back(name); });
            built.push_back("");
        }
        built.clear();
    }
    void TearDown() override {
        SceneManager::asyncPreparationFrames = preparationFrames;
        backend.reset();
        Runtime::Reset();
    }
    void OpenLoadingScreen() {
        SceneManager::LoadScene(0);
        backend->AdvanceFrame();  // the switch at the end of this frame builds the loading screen
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    }

    std::unique_ptr<HeadlessBackend> backend;
    int preparationFrames = 0;
    Loadding* loading = nullptr;
    Slider* slider = nullptr;
    std::vector<std::string> built;
    std::vector<float> shown;  // every value the slider took
};

TEST_F(SceneLoadingTest, SliderShowsProgressOverNineTenths) {
    const struct { float progress, slider; } cases[] = {{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& k : cases) EXPECT_FLOAT_EQ(Loadding::SlideValue(k.progress), k.slider) << k.progress;
}

// The slider reads the progress of the frame before; the scene switches at the end of the frame in
// which the preparation reaches 0.9, taking the loading screen with it.
TEST_F(SceneLoadingTest, LoadingScreenLoadsTheGameSceneShowingItsProgress) {
    SceneManager::asyncPreparationFrames = 4;  // progress 0.225, 0.45, 0.675, then 0.9 and the switch
    OpenLoadingScreen();
    backend->AdvanceFrame();  // Start: the load of scene 1 begins, at progress 0
    EXPECT_EQ(slider->value(), 0.0f);
    backend->AdvanceFrame();
    backend->AdvanceFrame();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(built.empty());
    backend->AdvanceFrame();
    backend->AdvanceFrame();
    EXPECT_EQ(built, std::vector<std::string>{"Game"});
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), Loadding::kGameScene);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[0], 0.25f);
    EXPECT_FLOAT_EQ(shown[1], 0.5f);
    EXPECT_FLOAT_EQ(shown[2], 0.75f);
}

TEST_F(SceneLoadingTest, LoadGameLoadsTheSceneAskedFor) {
    OpenLoadingScreen();
    backend->AdvanceFrame();  // the screen starts loading scene 1
    loading->loadGame(3);  // the later request wins
    backend->AdvanceSeconds(0.2f);
    EXPECT_EQ(built, std::vector<std::string>{MainMenuController::kBrixoGame});
}

TEST_F(SceneLoadingTest, MainMenuLoadsEachGameSceneByName) {
    MainMenuController* menu = SceneObject::Create("Menu")->AddComponent<MainMenuController>();
    menu->LoadQuellixGame();
    backend->AdvanceFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), MainMenuController::kQuellixGame);
    menu = SceneObject::Create("Menu")->AddComponent<MainMenuController>();
    menu->LoadBrixoGame();
    backend->AdvanceFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), MainMenuController::kBrixoGame);
    EXPECT_EQ(built, (std::vector<std::string>{MainMenuController::kQuellixGame, MainMenuController::kBrixoGame}));
}

}  // namespace

}  // namespace game
