#include "app/autoplay/ChaosRun.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/autoplay/AutoplayFolder.h"
#include "app/scene/LoadingSceneBuilder.h"
#include "app/scene/SceneList.h"
#include "desktop/ads/AdSandbox.h"
#include "engine/UniformRandom.h"
#include "game/gameflow/GameController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/ProcessSignals.h"
#include "platform/services/Random.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

constexpr std::chrono::seconds kWorkerPatience{60};

// A list of outcomes for one format. Interstitials are never told to fail their show: an interstitial
// that a network says is ready must show (the ad-shows check), and a scripted failure would be one
// that check cannot tell from a fault.
std::string Outcomes(GameBrixoCore::UniformRandom& random, std::initializer_list<const char*> words, bool rewarded,
                     int count) {
    std::string list;
    const std::vector<const char*> choices(words);
    for (int i = 0; i < count; ++i) {
        const char* word = choices[size_t(random.Next(0, int(choices.size())))];
        const double delay = 0.2 + double(random.Next(0, 30)) / 10.0;
        std::string entry = std::string("{\"outcome\": \"") + word + "\", \"loadDelay\": " + std::to_string(delay);
        if (rewarded) entry += ", \"countdown\": " + std::to_string(1 + random.Next(0, 6));
        list += (list.empty() ? "" : ", ") + entry + "}";
    }
    return "[" + list + "]";
}

}  // namespace

std::string ChaosRun::AdsSandbox(uint64_t seed) {
    GameBrixoCore::UniformRandom random(seed ^ 0xAD5AD5AD5ULL);
    // Half the seeds never get an interstitial from the first network (its load fails, and so do its
    // three reloads), so that the second network serves them.
    const bool firstFails = random.Next(0, 2) == 0;
    const std::string admobInterstitial = firstFails ? Outcomes(random, {"fail-load"}, false, 4)
                                                     : Outcomes(random, {"succeed", "succeed", "fail-load"}, false, 6);
    return "{\"admob\": {\"banner\": " + Outcomes(random, {"succeed", "fail-load"}, false, 3) +
           ", \"interstitial\": " + admobInterstitial + ", \"rewarded\": " +
           Outcomes(random, {"succeed", "fail-load", "fail-show", "skip", "reward-before-close", "reward-after-close"},
                    true, 8) +
           "}, \"vexa\": {\"interstitial\": " +
           Outcomes(random, {"succeed", "fail-load", "skip", "complete", "indeterminate"}, false, 10) +
           ", \"rewarded\": " +
           Outcomes(random, {"succeed", "fail-load", "fail-show", "skip", "complete", "indeterminate"}, true, 8) + "}}";
}

ChaosRun::Result ChaosRun::Run(const Options& options) {
    Runtime::Reset();
    Result result;
    {
        const AutoplayFolder folder("");
        Application::SetPersistentDataPath(folder.path());
        std::ofstream(folder.path() + "/" + desktop::AdSandbox::kFileName) << AdsSandbox(options.seed);
        // A link pressed (rating, more games, privacy) is noted, never opened.
        Application::SetUrlLauncher([](const std::string&) { return true; });
        Random::InitState(options.seed);
        GameController::pieceSeed = options.seed;
        GameController::afterRequest = [](const Backend& worker) { worker.WaitIdle(kWorkerPatience); };
        SceneList::RegisterScenes(options.board);
        {
            HeadlessBackend backend;
            ChaosChecks checks;
            ChaosPlayer player(backend, checks, {options.seed, options.script});
            SceneManager::LoadScene(LoadingSceneBuilder::kBuildIndex);
            const auto last = int64_t(options.seconds * 60.0);
            for (int64_t frame = 0; frame < last && !Application::IsQuitting() && !ProcessSignals::QuitRequested();
                 ++frame) {
                player.BeforeFrame(frame);
                backend.AdvanceFrame();
                result.frames = frame + 1;
                checks.AfterFrame(frame);
                const std::vector<ChaosViolation>& found = checks.violations();
                if (options.stopAt && std::any_of(found.begin(), found.end(), [&options](const ChaosViolation& v) {
                        return options.stopAt->empty() || v.check == *options.stopAt;
                    }))
                    break;
            }
            result.actions = player.actions();
            result.stats = player.stats();
            result.violations = checks.violations();
        }
        GameController::afterRequest = nullptr;
        Application::SetUrlLauncher(nullptr);
        Runtime::Reset();
    }
    return result;
}

// Delta debugging (ddmin): the list is cut into n parts; a part, or the list without a part, that
// still fails replaces it; otherwise the parts get smaller, until single actions cannot be taken out.
ChaosActions ChaosRun::Shrink(const Options& options, const ChaosViolation& violation, const ChaosActions& actions,
                              int runs, const std::function<void(size_t, bool)>& progress) {
    // A shorter list may fail earlier or a little later: it is played for some time past the frame
    // of the violation.
    Options trial = options;
    trial.seconds = double(violation.frame) / 60.0 + 20.0;
    trial.stopAt = violation.check;
    const auto fails = [&](const ChaosActions& candidate) {
        trial.script = candidate;
        const Result result = Run(trial);
        const bool same = !result.violations.empty() && result.violations.back().check == violation.check;
        if (progress) progress(candidate.size(), same);
        return same;
    };
    ChaosActions current = actions;
    size_t parts = 2;
    while (current.size() >= 2 && runs > 0) {
        const size_t size = current.size();
        parts = std::min(parts, size);
        bool reduced = false;
        for (size_t i = 0; i < parts && runs > 0 && !reduced; ++i) {
            const size_t from = i * size / parts, to = (i + 1) * size / parts;
            ChaosActions complement(current.begin(), current.begin() + long(from));
            complement.insert(complement.end(), current.begin() + long(to), current.end());
            --runs;
            if (fails(complement)) {
                current = complement;
                parts = std::max<size_t>(parts - 1, 2);
                reduced = true;
            }
        }
        if (reduced) continue;
        if (parts >= size) break;
        parts = std::min(size, parts * 2);
    }
    if (current.size() == 1 && runs > 0 && fails({})) current.clear();
    return current;
}

}  // namespace app
