#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/GameSceneBuilder.h"
#include "app/scene/SceneList.h"
#include "app/scene/ShellPanels.h"
#include "game/common/SavedGameKeys.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/scene/ScenePixels.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace app {

// The real game scene in the headless backend, drawn one pixel per canvas unit, with its shell as the
// player meets it: the home panel shown and its buttons popped in.
//
// Screenshots go to the folder named by QUELLIX_SHOTS_DIR when it is set (to look at them), nowhere
// otherwise.
class ShellFixture : public platform::test::HeadlessFixture {
protected:
    void OpenGame(int night = 0, int boardSize = 10) {
        platform::Prefs::SetInt(game::SavedGameKeys::kTheme, night);
        SceneList::RegisterScenes(boardSize);
        platform::SceneManager::LoadScene(GameSceneBuilder::kBuildIndex);
        backend->AdvanceFrame();  // the scene is built at the end of this frame
        backend->AdvanceSeconds(kSettled);
    }

    // The first object of that name, or a path below it ("SettingsPanel/Fit/Plate/Close").
    static platform::SceneObject* Named(const std::string& path) {
        const size_t slash = path.find('/');
        platform::SceneObject* object =
            ShellPanels::FindNamed(platform::SceneManager::GetActiveScene(), path.substr(0, slash));
        if (object != nullptr && slash != std::string::npos) object = object->Find(path.substr(slash + 1));
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    template <class T>
    static T* Get(const std::string& path) {
        platform::SceneObject* object = Named(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static platform::Vector2 Where(const std::string& name) {
        platform::SceneObject* object = Named(name);
        return object != nullptr ? platform::Vector2(object->position()) : platform::Vector2();
    }
    // Taps the object's centre and lets its panel open or close.
    void Tap(const std::string& name) {
        backend->Tap(Where(name));
        backend->AdvanceSeconds(kSettled);
    }
    uint32_t Pixel(platform::Vector2 world) { return ScenePixels::At(*backend, world); }
    static uint32_t SpritePixel(const platform::Sprite& sprite, platform::Vector2 centre, platform::Vector2 world) {
        return ScenePixels::OfSprite(sprite, centre, world);
    }
    static bool Near(uint32_t actual, uint32_t expected, int tolerance = 8) {
        return ScenePixels::Near(actual, expected, tolerance);
    }
    void Shot(const std::string& file) {
        const char* folder = std::getenv("QUELLIX_SHOTS_DIR");
        if (folder == nullptr || *folder == '\0') return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(backend->WritePng(std::string(folder) + "/" + file));
    }

    static constexpr float kSettled = 1.5f;  // the buttons' pop-in, a dialog's pop, the title clip
};

}  // namespace app
