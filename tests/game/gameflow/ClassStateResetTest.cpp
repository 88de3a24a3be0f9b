// The game's class-level state goes back to its start at every Runtime::Reset, so that no test and no
// restart sees what an earlier one left there.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/cloud/DesktopCloud.h"
#include "game/config/Context.h"
#include "game/config/cloud/CloudSdk.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/ItemBlock1x1.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/InitImageSquareBG.h"
#include "game/playfield/PieceController.h"
#include "game/playfield/SquareController.h"
#include "game/shell/SoundController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"

using namespace platform;

namespace game {

namespace {

// The remote configuration the desktop stand-in reads from the data folder `folder`.
void WriteActiveConfig(const std::filesystem::path& folder, int value) {
    std::filesystem::create_directories(folder);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before anything reads it. With value 2 it holds {"level": 2}.
    std::ofstream(folder / desktop::DesktopRemoteConfig::activeFileName) << "{\"level\": " << value << "}";
}

int64_t ActiveLevel() {
    // A missing level gives -1, which neither written file holds, so it can't pass for the 1 or
    // the 2 the last case tells apart.
    return cloud::CloudSdk::Instance().DefaultRemoteConfig().GetValue("level").Int64Value().value_or(-1);
}

// All cases are disturbed first, then a single reset runs, then all are checked. A class that
// Runtime::Reset leaves out fails under its own name.
TEST(ClassStateReset, EveryClassLevelValueIsBackToItsStart) {
    Runtime::Reset();
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);  // the components below are only referred to, never awoken
    // The process id keeps test processes running at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quellix-class-state-" + std::to_string(::getpid()));
    // It lives on this test's stack, so it must no longer be the installed SDK when the test
    // returns.
    desktop::DesktopCloud installed;

    // disturb must leave a value that differs from the start, or atStart would hold even without a
    // reset. atStart runs after the reset and doesn't touch holder.
    struct Case {
        const char* name;
        std::function<void()> disturb;
        std::function<bool()> atStart;
    };
    const Case cases[] = {
        {"SquareController",
         [&] {
             // 8 differs from the starting 10, so the check can only pass if the reset wrote 10
             // back.
             SquareController::MaxSquare = 8;
             SquareController::SquareControllerIns = holder->AddComponent<SquareController>();
         },
         [] { return SquareController::MaxSquare == 10 && SquareController::SquareControllerIns.id() == 0; }},
        {"PieceController",
         [] {
             PieceController::SizeOnePiecese = 1.0f;
             PieceController::sizeScalePiecese = 1.0f;
         },
         [] { return PieceController::SizeOnePiecese == 54.0f && PieceController::sizeScalePiecese == 0.5f; }},
        {"GameController", [&] { GameController::GameControllerIns = holder->AddComponent<GameController>(); },
         [] { return GameController::GameControllerIns.id() == 0; }},
        {"ScoreManager", [&] { ScoreManager::ScoreManagerIns = holder->AddComponent<ScoreManager>(); },
         [] { return ScoreManager::ScoreManagerIns.id() == 0; }},
        {"SoundController", [&] { SoundController::SoundControlerIns = holder->AddComponent<SoundController>(); },
         [] { return SoundController::SoundControlerIns.id() == 0; }},
        {"ItemController", [&] { ItemController::ItemControllerIns = holder->AddComponent<ItemController>(); },
         [] { return ItemController::ItemControllerIns.id() == 0; }},
        {"ItemBlock1x1", [&] { ItemBlock1x1::Block1x1ItemIns = holder->AddComponent<ItemBlock1x1>(); },
         [] { return ItemBlock1x1::Block1x1ItemIns.id() == 0; }},
        {"InitImageSquareBG",
         [&] { InitImageSquareBG::InitImageSquareBGIns = holder->AddComponent<InitImageSquareBG>(); },
         [] { return InitImageSquareBG::InitImageSquareBGIns.id() == 0; }},
        {"Context",
         [] {
             Context::isInit = Context::isUsingItem = true;
             Context::timeStartAds = 61.0f;
             // An empty lambda still makes a callback non-empty, which is what the check looks
             // for.
             Context::CallbackVideoSuccess = Context::CallbackVideoFailed = [] {};
         },
         [] {
             return !Context::isInit && !Context::isUsingItem && Context::timeStartAds == 0.0f &&
                    !Context::CallbackVideoSuccess && !Context::CallbackVideoFailed;
         }},
        {"installed cloud SDK", [&] { cloud::CloudSdk::SetInstance(&installed); },
         [&] { return &cloud::CloudSdk::Instance() != &installed; }},
        // The stand-in reads the active values of its data folder once: a fresh one reads the new folder.
        {"desktop stand-in",
         [&] {
             WriteActiveConfig(folder / "first", 1);
             WriteActiveConfig(folder / "second", 2);
             Application::SetPersistentDataPath((folder / "first").string());
             cloud::CloudSdk* kept = cloud::CloudSdk::SetInstance(nullptr);
             ActiveLevel();
             cloud::CloudSdk::SetInstance(kept);
         },
         [&] {
             // This changes the installed SDK, so this case has to stay after the one that checks
             // it.
             cloud::CloudSdk::SetInstance(nullptr);
             Application::SetPersistentDataPath((folder / "second").string());
             return ActiveLevel() == 2;
         }},
    };
    for (const Case& c : cases) c.disturb();
    Runtime::Reset();
    // EXPECT rather than ASSERT, so one stale class doesn't hide the others.
    for (const Case& c : cases) EXPECT_TRUE(c.atStart()) << c.name;
    // The last check set a data path and read from it, so this state is dropped too before the
    // folder goes.
    Runtime::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace game
