#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/ChaosAction.h"
#include "app/autoplay/ChaosChecks.h"
#include "app/autoplay/ChaosPlayer.h"

namespace app {

// One run of the chaos player from a fresh start (Runtime::Reset, an empty data folder, the loading
// screen), headless, every random source seeded from the run's seed as an autoplay run seeds them (the
// runtime's Random, the engine's deals, whose worker is waited for at every request so that a deal
// lands on the same frame however long it takes), and the ads sandbox scripted from the seed (which
// loads and shows of each network fail, are skipped or end indeterminate, and after how long): the
// same seed and actions give the same frames and the same result. Checks run after every frame
// (ChaosChecks); the run goes on past a violation (each check reports its first), unless told to stop
// at one.
//
// Shrink: delta debugging over the actions of a run that failed; each candidate list is played from a
// fresh start, and one counts when the same check fails again.
class ChaosRun {
public:
    struct Options {
        uint64_t seed = 1;
        int board = 8;
        double seconds = 120.0;  // of game time
        std::optional<ChaosActions> script;  // played instead of drawn
        std::optional<std::string> stopAt;  // a check whose violation ends the run ("" for any)
    };
    struct Result {
        int64_t frames = 0;
        ChaosActions actions;  // what the player began, in order
        ChaosPlayer::Stats stats;
        std::vector<ChaosViolation> violations;  // the first of each check that failed, in order
    };

    static Result Run(const Options& options);

    // The shortest list found, within `runs` runs, that still fails the violation's check; the list given
    // when none.
    // `progress` hears every candidate tried (its length, and whether it failed the same way).
    static ChaosActions Shrink(const Options& options, const ChaosViolation& violation, const ChaosActions& actions,
                               int runs, const std::function<void(size_t, bool)>& progress = {});

    // The sandbox script of a seed, as written into ads-sandbox.json.
    static std::string AdsSandbox(uint64_t seed);
};

}  // namespace app
