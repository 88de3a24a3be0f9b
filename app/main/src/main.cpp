// quellix: the game. Opens the window (or runs headless), renders one screenshot of the game scene, or
// lets a bot play (--autoplay).
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "app/art/SpriteFactory.h"
#include "app/autoplay/AutoplayFolder.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/main/CommandLineOptions.h"
#include "app/main/ReminderListing.h"
#include "app/scene/DecorBuilder.h"
#include "app/scene/GameSceneBuilder.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "app/scene/SceneList.h"
#include "game/common/SavedGameKeys.h"
#include "game/playfield/BoardReveal.h"
#include "game/shell/HomeController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/LogFile.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowPlacement.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/Application.h"
#include "platform/services/OutOfMemory.h"
#include "platform/services/ProcessSignals.h"
#include "platform/ui/Canvas.h"

using namespace app;
using namespace game;
using namespace platform;

namespace {

// One game per data folder: held from the opening of its stores (prefs.db and a board's own) until the
// process ends.
std::unique_ptr<DataFolderLock> dataFolderLock;

// The data folder is touched only once the backend is running: a game that cannot start leaves nothing.
// False, with one line, when the folder cannot be made (no game could be saved) or another game holds it.
bool OpenStore(const CommandLineOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (!Application::dataFolderError().empty()) {
        std::fprintf(stderr, "quellix: %s\n", Application::dataFolderError().c_str());
        return false;
    }
    DataFolderLock::Acquired folder = DataFolderLock::Acquire(Application::persistentDataPath());
    if (!folder.lock) {
        std::fprintf(stderr, "quellix: %s\n", folder.why.c_str());
        return false;
    }
    dataFolderLock = std::move(folder.lock);
    OpenSavedGames(Application::persistentDataPath(), options.board);
    return true;
}

// Runs the loading screen into the game scene, lets the board's reveal and the home panel's pop-in
// finish, and saves the picture.
int Screenshot(const CommandLineOptions& options) {
    HeadlessBackend backend;
    if (!OpenStore(options)) return 1;
    const std::string& file = options.screenshot;
    const int boardSize = options.board;
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    for (int frame = 0; frame < 600 && SceneManager::GetActiveScene().buildIndex() != GameSceneBuilder::kBuildIndex;
         ++frame) {
        backend.AdvanceFrame();
    }
    if (SceneManager::GetActiveScene().buildIndex() != GameSceneBuilder::kBuildIndex) {
        std::fprintf(stderr, "quellix: the game scene did not open\n");
        return 1;
    }
    backend.AdvanceSeconds(std::max(BoardReveal::RevealSeconds(boardSize), HomeController::kAppearSeconds) + 0.1f);
    const std::string failed = backend.SavePng(file);
    if (!failed.empty()) {
        std::fprintf(stderr, "quellix: screenshot: %s\n", failed.c_str());
        return 1;
    }
    return 0;
}

// The game without a window, in real time, until it quits.
int RunHeadless(const CommandLineOptions& options) {
    HeadlessBackend backend;
    if (!OpenStore(options)) return 1;
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    while (!Application::IsQuitting()) {
        if (ProcessSignals::QuitRequested()) Application::Quit();  // this frame is the last
        backend.AdvanceFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(int(1e6f * HeadlessBackend::kFrameTime)));
    }
    Runtime::Quit();
    return 0;
}

// The desktop scales the window's icon to its task bar; the installed launcher icon has every size.
constexpr int kWindowIconSize = 64;

// Without a display there is no game to show: one line says so and nothing is written.
bool OpenWindow(SdlBackend& backend) {
    switch (backend.Open()) {
        case SdlBackend::OpenResult::Opened:
            backend.SetIcon(*SpriteFactory::AppIcon(kWindowIconSize).texture());
            return true;
        case SdlBackend::OpenResult::NoDisplay:
            std::fprintf(stderr, "quellix: no display available (set DISPLAY or WAYLAND_DISPLAY, or use --headless)\n");
            return false;
        case SdlBackend::OpenResult::Failed:
            std::fprintf(stderr, "quellix: %s\n", backend.openError().c_str());
            return false;
    }
    return false;
}

// The window's frame times, at exit, to the file the command line names. One that cannot be written is
// one line, and the run fails.
int WriteFrameTimes(const CommandLineOptions& options, const SdlBackend& backend, int code) {
    if (options.frameTimes.empty()) return code;
    const std::string failed = backend.frameTimes().WriteJson(options.frameTimes);
    if (failed.empty()) return code;
    std::fprintf(stderr, "quellix: --frame-times: %s\n", failed.c_str());
    return code == 0 ? 1 : code;
}

// The window shows once the store is open, where the player left it (its size, place and fullscreen are
// settings of prefs.db, the same for both boards).
int RunWindow(const CommandLineOptions& options) {
    SdlBackend backend(SdlBackend::Options{.hiddenUntilPlaced = true});
    if (!OpenWindow(backend) || !OpenStore(options)) return 1;
    backend.Place(WindowPlacement::Load());
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    return WriteFrameTimes(options, backend, backend.Run());
}

// The bot's games, headless or in the window, on a data folder of their own unless one is given.
int Autoplay(CommandLineOptions options) {
    const AutoplayFolder folder(options.dataDir);
    if (folder.path().empty()) {
        std::fprintf(stderr, "quellix: %s\n", folder.why().c_str());
        return 1;
    }
    options.dataDir = folder.path();
    AutoplayRun run(options.BotOptions());
    if (options.headless) {
        HeadlessBackend backend;
        if (!OpenStore(options)) return 1;
        return run.Headless(backend);
    }
    SdlBackend backend;
    if (!OpenWindow(backend) || !OpenStore(options)) return 1;
    return WriteFrameTimes(options, backend, run.Window(backend));
}

// 0 once `text` has reached standard output; otherwise 1, with one line saying why: a listing or a
// help text that was not written is no success.
int Print(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "quellix: cannot write to standard output: %s\n", std::strerror(errno != 0 ? errno : EIO));
    return 1;
}

// The pending reminders of the data folder, read without taking the folder: a running game may hold it.
int ListReminders(const CommandLineOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    return Print(ReminderListing::OfFolder(Application::persistentDataPath()));
}

}  // namespace

int main(int argc, char** argv) {
    OutOfMemory::Install("quellix: out of memory; the game stopped without saving the moment it was in\n");
    ProcessSignals::Install();
    std::string error, help;
    const auto options = CommandLineOptions::Parse(argc, argv, error, help);
    if (!options) {
        if (error.empty()) return Print(help);
        std::fprintf(stderr, "quellix: %s\n", error.c_str());
        return 2;
    }
    Canvas::SetSize(Vector2(float(options->canvasWidth), float(options->canvasHeight)));
    SceneList::RegisterScenes(options->board);
    if (options->fps) DecorBuilder::AddFpsOverlay();

    if (options->reminders) return ListReminders(*options);
    // The whole log goes to its file; the terminal shows what the player must know.
    const LogFile log(LogFile::DefaultPath());
    int code = 0;
    if (options->autoplay > 0) {
        code = Autoplay(*options);
    } else if (!options->screenshot.empty()) {
        code = Screenshot(*options);
    } else if (options->headless) {
        code = RunHeadless(*options);
    } else {
        code = RunWindow(*options);
    }
    Prefs::Close();
    return code;
}
