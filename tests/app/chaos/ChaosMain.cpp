// quellix_chaos: the chaos player over a range of seeds, headless, with a report per run. A run that
// breaks a check prints its seed, the frame, the actions that led there and a shrunk list of actions
// that fails the same check, as a command line that replays it. A run goes on past a violation, so
// that one seed can find several faults; each check reports its first. The exit code is 1 when any run broke
// a check (or a replay did not), 2 for a bad command line.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/autoplay/ChaosRun.h"
#include "platform/services/Log.h"
#include "platform/services/ProcessSignals.h"

using namespace app;

namespace {

// Main fills this from the command line once, and RunSeed and Report only read it. It is apart
// from ChaosRun::Options, which RunSeed builds anew for each seed.
struct Options {
    uint64_t seed = 1;
    int seeds = 1;
    std::vector<uint64_t> seedList;  // instead of --seed and --seeds
    double seconds = 120.0;
    int board = 8;
    std::string replay;  // a file holding an action list
    std::string actions;  // an action list
    // At 0 or below, Report skips the shrinking and its confirming run, and prints the whole list
    // up to the violation as the replay.
    int shrinkRuns = 150;
    std::string stopAt;  // a check, or "any": the run ends at its violation
    bool quiet = false;
};

// Joins the entries in the map's key order: back 2 and tap 5 become "back 2, tap 5". An empty map
// gives "none", so the report line never ends bare.
std::string Counts(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

// Walks the player's fixed list of moments rather than the maps, so a moment that no action hit
// still prints, as "0 (0)". The first number comes from aimed, the one in brackets from during.
std::string Moments(const ChaosPlayer::Stats& stats) {
    std::string text;
    for (const char* moment : ChaosPlayer::Moments()) {
        const auto count = [moment](const std::map<std::string, int>& counts) {
            const auto found = counts.find(moment);
            return std::to_string(found != counts.end() ? found->second : 0);
        };
        text += (text.empty() ? "" : ", ") + std::string(moment) + " " + count(stats.aimed) + " (" +
                count(stats.during) + ")";
    }
    return text;
}

// Builds a command that fails the same check again and ends there: --stop-at names the check and
// --shrink-runs 0 keeps the replay from shrinking once more. The actions are quoted because the
// list has spaces between its entries.
std::string ReplayCommand(const Options& options, uint64_t seed, const ChaosViolation& v, const ChaosActions& actions) {
    char length[32];
    // Two seconds of room after the violation, at 60 frames a second: frame 600 gives 10 + 2, so
    // "12". Rounding to whole seconds takes away at most half a second, so the run still passes
    // the failing frame.
    std::snprintf(length, sizeof length, "%.0f", double(v.frame) / 60.0 + 2.0);
    return "quellix_chaos --board " + std::to_string(options.board) + " --seed " + std::to_string(seed) +
           " --seconds " + length + " --stop-at " + v.check + " --shrink-runs 0 --actions '" + ActionsText(actions) +
           "'";
}

// The actions begun up to a frame: those that led to a violation there.
ChaosActions Before(const ChaosActions& actions, int64_t frame) {
    // The bound is inclusive: of actions at frames 0, 5, 5 and 90, a violation at frame 5 keeps
    // the first three, in their order.
    ChaosActions before;
    for (const ChaosAction& action : actions)
        if (action.frame <= frame) before.push_back(action);
    return before;
}

// Takes the actions the run actually performed, not its script, so drawn and scripted runs are
// reported alike.
void Report(const Options& options, const ChaosRun::Options& run, const ChaosActions& actions,
            const ChaosViolation& v) {
    std::printf("  VIOLATION %s, seed %llu, frame %lld (%.2f s): %s\n", v.check.c_str(), (unsigned long long)run.seed,
                (long long)v.frame, v.time, v.what.c_str());
    const ChaosActions led = Before(actions, v.frame);
    std::printf("    after %zu actions: %s\n", led.size(), ActionsText(led).c_str());
    // Flushed before the shrinking, which may take many runs, so the violation is already on the
    // screen or in the log if the process ends meanwhile.
    std::fflush(stdout);
    if (options.shrinkRuns <= 0) {
        std::printf("    replay: %s\n", ReplayCommand(options, run.seed, v, led).c_str());
        return;
    }
    int tried = 0;
    const ChaosActions shrunk = ChaosRun::Shrink(run, v, led, options.shrinkRuns, [&tried](size_t, bool) { ++tried; });
    // The shrunk list once more, for the frame it fails at.
    ChaosRun::Options again = run;
    again.script = shrunk;
    // The shrunk list may fail later than the full one did, so this run gets 20 seconds past the
    // first failure: a violation at frame 600 gives 30 seconds.
    again.seconds = double(v.frame) / 60.0 + 20.0;
    again.stopAt = v.check;
    const ChaosRun::Result result = ChaosRun::Run(again);
    // Other checks may fail before the one that stops the run, so it is the last violation that is
    // compared. The empty test must come first, as back() needs an element.
    const bool same = !result.violations.empty() && result.violations.back().check == v.check;
    std::printf("    shrunk to %zu actions in %d runs%s: %s\n", shrunk.size(), tried, same ? "" : " (NOT reproduced)",
                ActionsText(shrunk).c_str());
    if (same) {
        const ChaosViolation& w = result.violations.back();
        std::printf("    the shrunk list fails at frame %lld: %s\n", (long long)w.frame, w.what.c_str());
        // Uses w and not v: the length of the replay must follow the frame at which the shrunk
        // list fails.
        std::printf("    replay: %s\n", ReplayCommand(options, run.seed, w, shrunk).c_str());
    }
    std::fflush(stdout);
}

// Plays one seed, prints its summary, then reports each violation in turn. Returns true when no
// check broke. Without a script the run draws its own actions.
bool RunSeed(const Options& options, uint64_t seed, const std::optional<ChaosActions>& script) {
    const auto start = std::chrono::steady_clock::now();
    ChaosRun::Options run{seed, options.board, options.seconds, script, std::nullopt};
    // Three cases: unset lets the run go its full length, an empty string ends it at any
    // violation, and a name ends it at that check's.
    if (!options.stopAt.empty()) run.stopAt = options.stopAt == "any" ? "" : options.stopAt;
    const ChaosRun::Result result = ChaosRun::Run(run);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("chaos: seed %llu, board %d: %lld frames (%.1f s of game time, %.1f s wall), %zu actions (%s)\n",
                (unsigned long long)seed, options.board, (long long)result.frames, double(result.frames) / 60.0, wall,
                result.actions.size(), Counts(result.stats.actions).c_str());
    std::printf("  hand-overs to ordinary play %d (%d placements, %d game overs), games lost %d\n",
                result.stats.handOvers, result.stats.placements, result.stats.handOverGameOvers,
                result.stats.gameOvers);
    if (!options.quiet) {
        std::printf("  controls pressed: %s\n", Counts(result.stats.controls).c_str());
        std::printf("  fragile moments, actions aimed at each (begun while it held): %s\n",
                    Moments(result.stats).c_str());
    }
    if (result.violations.empty()) std::printf("  no violation\n");
    std::fflush(stdout);
    // The limit was for the run above. Report works on one violation at a time and sets that
    // violation's check on its confirming run itself.
    run.stopAt.reset();
    for (const ChaosViolation& v : result.violations) Report(options, run, result.actions, v);
    return result.violations.empty();
}

int Main(int argc, char** argv) {
    platform::ProcessSignals::Install();
    Options options;
    CLI::App cli{
        "The chaos player: random taps, drags, back keys, pauses and ad outcomes through the real game "
        "scene, headless, with checks of what the player sees after every frame."};
    cli.add_option("--seed", options.seed, "the first seed")->capture_default_str();
    cli.add_option("--seeds", options.seeds, "how many seeds, from --seed on")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000000));
    cli.add_option("--seed-list", options.seedList, "these seeds, instead of --seed and --seeds")->delimiter(',');
    cli.add_option("--seconds", options.seconds, "game time per run")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 36000.0));
    cli.add_option("--board", options.board, "cells per side")->capture_default_str()->check(CLI::IsMember({8, 10}));
    cli.add_option("--replay", options.replay, "play the action list of a file instead of drawing actions");
    cli.add_option("--actions", options.actions, "play this action list instead of drawing actions");
    cli.add_option("--shrink-runs", options.shrinkRuns, "runs the shrinking of a failed run may take (0: none)")
        ->capture_default_str();
    cli.add_option("--stop-at", options.stopAt, "end each run at the first violation of this check (any: of any)");
    // Bound straight to the static flag of the checks, so it holds for every run of the process,
    // the shrinking ones included, without passing through Options.
    cli.add_flag("--trace", ChaosChecks::trace, "each action, press, panel change and interstitial request on stderr");
    cli.add_flag("--quiet", options.quiet, "leave out the controls and moments of each run");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help arrives here too, since CLI11 throws it as a ParseError; exit prints the text and
        // returns the code to end with.
        return cli.exit(error);
    }
    std::optional<ChaosActions> script;
    if (!options.replay.empty() || !options.actions.empty()) {
        std::string text = options.actions;
        // The file wins when both --replay and --actions are given.
        if (!options.replay.empty()) {
            std::ifstream in(options.replay);
            std::stringstream read;
            read << in.rdbuf();
            // Reading through the buffer leaves the state of the stream itself alone, so this
            // catches a file that did not open, while an empty one goes on to ParseActions.
            if (!in) {
                std::fprintf(stderr, "quellix_chaos: cannot read %s\n", options.replay.c_str());
                return 2;
            }
            text = read.str();
        }
        std::string why;
        script = ParseActions(text, why);
        if (!script) {
            std::fprintf(stderr, "quellix_chaos: %s\n", why.c_str());
            return 2;
        }
    }
    // --seed 5 --seeds 3 gives 5, 6 and 7. A list given by --seed-list is left as it is, and the
    // loop below needs only the one list.
    if (options.seedList.empty())
        for (int i = 0; i < options.seeds; ++i) options.seedList.push_back(options.seed + uint64_t(i));
    int failed = 0;
    for (uint64_t seed : options.seedList) {
        if (platform::ProcessSignals::QuitRequested()) break;  // Ctrl-C or SIGTERM: the runs so far count
        if (!RunSeed(options, seed, script)) ++failed;
    }
    std::printf("chaos: %d of %zu runs broke a check\n", failed, options.seedList.size());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The loop over the seeds catches nothing, so an exception from one run ends the remaining
    // ones as well.
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {  // a store or a file that fails beyond what the game handles
        std::fprintf(stderr, "quellix_chaos: %s\n", e.what());
        return 1;
    }
}
