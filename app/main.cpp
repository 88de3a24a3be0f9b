// quellix: the game. Opens the window (or runs headless), or renders one screenshot of the game scene.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/BoardReveal.h"
#include "app/CommandLineOptions.h"
#include "app/GameSceneBuilder.h"
#include "app/LoadingSceneBuilder.h"
#include "platform/services/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

using namespace platform;

namespace {

void RegisterScenes(int boardSize) {
    SceneManager::Register(LoadingSceneBuilder::kBuildIndex, "Loading", [](Scene& scene) { LoadingSceneBuilder::Build(scene); });
    SceneManager::Register(GameSceneBuilder::kBuildIndex, "Game",
                           [boardSize](Scene& scene) { GameSceneBuilder::Build(scene, boardSize); });
}

// Runs the loading screen into the game scene, lets the board's reveal finish, and saves the picture.
int Screenshot(const std::string& file, int boardSize) {
    HeadlessBackend backend;
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    for (int frame = 0; frame < 600 && SceneManager::GetActiveScene().buildIndex() != GameSceneBuilder::kBuildIndex; ++frame) {
        backend.AdvanceFrame();
    }
    if (SceneManager::GetActiveScene().buildIndex() != GameSceneBuilder::kBuildIndex) {
        std::fprintf(stderr, "quellix: the game scene did not open\n");
        return 1;
    }
    backend.AdvanceSeconds(BoardReveal::RevealSeconds(boardSize) + 0.1f);
    if (!backend.WritePng(file)) {
        std::fprintf(stderr, "quellix: cannot write the screenshot %s\n", file.c_str());
        return 1;
    }
    return 0;
}

// The game without a window, in real time, until it quits.
int RunHeadless() {
    HeadlessBackend backend;
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    while (!Application::IsQuitting()) {
        // SDL turns SIGINT and SIGTERM into a quit event; without a window nobody else reads it.
        if (SDL_QuitRequested()) Application::Quit();
        backend.AdvanceFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(int(1e6f * HeadlessBackend::kFrameTime)));
    }
    return 0;
}

// SDL falls back to its invisible drivers when there is no display; a player asking for the window
// must hear that instead of watching nothing. Choosing such a driver on purpose (SDL_VIDEODRIVER) is fine.
bool HasVisibleDisplay() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

int RunWindow() {
    SdlBackend backend;
    if (!backend.Open()) return 1;  // Open has said why
    if (!HasVisibleDisplay()) {
        std::fprintf(stderr, "quellix: no display available (set DISPLAY or WAYLAND_DISPLAY, or use --headless)\n");
        return 1;
    }
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    return backend.Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error, help;
    const auto options = CommandLineOptions::Parse(argc, argv, error, help);
    if (!options) {
        if (error.empty()) {
            std::fputs(help.c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "quellix: %s\n", error.c_str());
        return 2;
    }
    if (options->autoplay > 0) {
        std::fprintf(stderr, "quellix: --autoplay is not available yet\n");
        return 2;
    }
    if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
    Prefs::Open(Application::persistentDataPath() + "/prefs.db");
    Canvas::SetSize(Vector2(float(options->canvasWidth), float(options->canvasHeight)));
    RegisterScenes(options->board);

    int code = 0;
    if (!options->screenshot.empty()) {
        code = Screenshot(options->screenshot, options->board);
    } else if (options->headless) {
        code = RunHeadless();
    } else {
        code = RunWindow();
    }
    if (options->screenshot.empty() && options->headless) Runtime::Quit();  // the window's Run quits by itself
    Prefs::Close();
    return code;
}
