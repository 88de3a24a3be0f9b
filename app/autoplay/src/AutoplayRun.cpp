#include "app/autoplay/AutoplayRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/scene/LoadingSceneBuilder.h"
#include "game/gameflow/GameController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/services/ProcessSignals.h"
#include "platform/services/Random.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// A generation takes milliseconds; a worker silent for this long is broken.
constexpr std::chrono::seconds kWorkerPatience{60};

// Every request to the worker is waited for where it is made: when a deal arrives then never depends on
// how long the generation took. A worker that gives nothing for kWorkerPatience is a fault: `stalled`
// says so, and the run ends.
void AwaitWorker(const Backend& backend, std::string& stalled) {
    if (backend.WaitIdle(kWorkerPatience)) return;
    stalled = "the piece generation gave no deal within " + std::to_string(kWorkerPatience.count()) + " s";
    Application::Quit();
}

}  // namespace

AutoplayRun::AutoplayRun(const AutoplayOptions& options)
    : options_(options), seed_(options.seed.value_or(ClockSeed())) {
    Random::InitState(seed_);
    GameController::pieceSeed = seed_;
}

uint64_t AutoplayRun::ClockSeed() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

AutoplayBot::Settings AutoplayRun::Settings(bool watched) const {
    AutoplayBot::Settings settings;
    settings.bot = options_.bot;
    settings.items = options_.items;
    settings.seed = seed_;
    settings.games = options_.games;
    settings.watched = watched;
    if (const char* file = std::getenv(AutoplayMoment::kEnvironment)) settings.momentFile = file;
    return settings;
}

void AutoplayRun::GameEnded(const AutoplayReport::Game& game) {
    if (report_.Add(game)) return;
    reportFailed_ = true;
    Application::Quit();  // nobody can read the rest
}

int AutoplayRun::Headless(HeadlessBackend& backend) {
    start_ = std::chrono::steady_clock::now();
    AutoplayBot bot(backend.eventSystem(), Settings(false),
                    [this](const AutoplayReport::Game& game) { GameEnded(game); });
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    std::string stalled;
    GameController::afterRequest = [&stalled](const Backend& worker) { AwaitWorker(worker, stalled); };
    while (!Application::IsQuitting()) {
        if (ProcessSignals::QuitRequested()) Application::Quit();  // this frame is the last
        backend.AdvanceFrame();
    }
    Runtime::Quit();
    GameController::afterRequest = nullptr;
    return Finish(bot, stalled);
}

int AutoplayRun::Window(SdlBackend& backend) {
    start_ = std::chrono::steady_clock::now();
    AutoplayBot bot(backend.eventSystem(), Settings(true),
                    [this](const AutoplayReport::Game& game) { GameEnded(game); });
    SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
    const int code = backend.Run();
    return code != 0 ? code : Finish(bot, "");
}

int AutoplayRun::Finish(const AutoplayBot& bot, const std::string& stalled) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::string why;
    // The report says why both when it failed before and when its closing line fails.
    if (reportFailed_) {  // NOLINT(bugprone-branch-clone)
        why = report_.why();
    } else if (!stalled.empty()) {
        why = "autoplay: " + stalled;
    } else if (!bot.failure().empty()) {
        why = "autoplay: game " + std::to_string(bot.gamesPlayed() + 1) + ": " + bot.failure();
    } else if (!bot.finished()) {
        why = "autoplay: stopped after " + std::to_string(bot.gamesPlayed()) + " of " + std::to_string(options_.games) +
              " games";
    } else if (!report_.Finish({options_.bot == AutoplayOptions::Bot::Best ? "best" : "random", options_.board, seed_,
                                Time::timeAsDouble, wall})) {
        why = report_.why();
    } else if (log_.unexpectedErrors() > 0) {
        why = "autoplay: " + std::to_string(log_.unexpectedErrors()) +
              " error line(s) in the log beyond the game's own diagnostics, the first: " + log_.firstUnexpected();
    }
    if (why.empty()) return 0;
    std::fprintf(stderr, "quellix: %s\n", why.c_str());
    return 1;
}

}  // namespace app
