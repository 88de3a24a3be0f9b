#pragma once
#include <chrono>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayLogCheck.h"
#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/AutoplayReport.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace app {

// One run of `quellix --autoplay N`: seeds every random source of the game from the run's seed (the
// runtime's Random, the engine's piece generation, the bot's own draws), keeps the log (AutoplayLogCheck),
// lets the bot play its games from the loading screen on, prints the report (AutoplayReport) and gives
// the exit code: 0 when every game ended in a game over and the log holds no error line beyond the
// game's own diagnostics, otherwise 1 with one line on standard error saying why.
//
// Make it first, so that it sees every log line; then the backend and the store; then call one of the
// two, which make the bot (after the backend: its input comes first in a frame).
class AutoplayRun {
public:
    explicit AutoplayRun(const AutoplayOptions& options);

    // As fast as the machine goes, 60 frames to a second of game time. Every request to the engine's
    // worker is waited for where the driver makes it (GameController::afterRequest), so no frame, nor
    // the rest of the frame of the request, runs while a deal is being generated: the games are the
    // same on every run with the same seed, however long the worker takes.
    int Headless(platform::HeadlessBackend& backend);
    // In the window, at the game's own pace, for a person to watch.
    int Window(platform::SdlBackend& backend);

    static uint64_t ClockSeed();

private:
    AutoplayBot::Settings Settings(bool watched) const;
    void GameEnded(const AutoplayReport::Game& game);
    int Finish(const AutoplayBot& bot, const std::string& stalled);

    AutoplayOptions options_;
    uint64_t seed_;
    AutoplayLogCheck log_;
    AutoplayReport report_{stdout};
    bool reportFailed_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace app
