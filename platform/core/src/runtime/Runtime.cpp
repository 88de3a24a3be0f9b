#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/services/Application.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// Fixed steps are counted in double precision; the epsilon lets a sum of float frame steps that equals
// a whole number of fixed steps count as that many.
constexpr double kStepEpsilon = 1e-6;

struct State {
    std::vector<FrameService*> services;
    double fixedAccumulator = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    bool inFrame = false;
};

State& state() {
    static auto* instance = new State();
    return *instance;
}

void AdvanceClocks(float deltaTime, float unscaledDeltaTime) {
    State& s = state();
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaledDeltaTime;
    s.unscaledTime += unscaledDeltaTime;
    Time::unscaledTime = static_cast<float>(s.unscaledTime);
    Time::realtimeAsDouble += unscaledDeltaTime;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::deltaTime = deltaTime * Time::timeScale;
    Time::timeAsDouble += Time::deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
}

// Services may be removed (nulled) while the list is walked; the list is compacted afterwards.
template <class Call>
void ForEachService(Call call) {
    auto& services = state().services;
    for (size_t i = 0; i < services.size(); ++i) {
        if (services[i] != nullptr) call(*services[i]);
    }
    services.erase(std::remove(services.begin(), services.end(), nullptr), services.end());
}

void RunFixedSteps() {
    State& s = state();
    const float frameDelta = Time::deltaTime;
    s.fixedAccumulator += frameDelta;
    const double step = Time::fixedDeltaTime;
    while (step > 0.0 && s.fixedAccumulator + kStepEpsilon >= step) {
        s.fixedAccumulator -= step;
        s.fixedTime += step;
        Time::fixedTime = static_cast<float>(s.fixedTime);
        Time::deltaTime = Time::fixedDeltaTime;
        Input::BeginFixedStep();
        Lifecycle::RunFixedUpdate();
        Lifecycle::Flush();
        Input::EndFixedStep();
    }
    Time::deltaTime = frameDelta;
}

}  // namespace

void Runtime::Frame(float deltaTime, float unscaledDeltaTime) {
    State& s = state();
    s.inFrame = true;
    AdvanceClocks(deltaTime, unscaledDeltaTime);

    MainThread::RunPending();
    Lifecycle::Flush();

    ForEachService([](FrameService& service) { service.PollInput(); });
    Lifecycle::Flush();

    Lifecycle::RunStarts();
    Lifecycle::Flush();
    RunFixedSteps();

    Lifecycle::RunStarts();
    Lifecycle::Flush();
    Lifecycle::RunUpdate();
    Lifecycle::Flush();

    // Tweens before routines: what a routine sets after its wait wins over a tween ending in this frame.
    Lifecycle::RunDueDelayedDestroys();
    Tween::UpdateAll();
    Lifecycle::Flush();

    RoutineScheduler::RunPhase(false);
    Lifecycle::Flush();

    ForEachService([](FrameService& service) { service.Draw(); });
    Lifecycle::Flush();

    RoutineScheduler::RunPhase(true);
    Lifecycle::Flush();

    SceneManager::ProcessPendingLoad();
    Prefs::CommitFrame();
    s.inFrame = false;
}

void Runtime::AddService(FrameService* service) {
    auto& services = state().services;
    if (service != nullptr && std::find(services.begin(), services.end(), service) == services.end()) {
        services.push_back(service);
    }
}

void Runtime::RemoveService(FrameService* service) {
    auto& services = state().services;
    std::replace(services.begin(), services.end(), service, static_cast<FrameService*>(nullptr));
    if (!state().inFrame) services.erase(std::remove(services.begin(), services.end(), nullptr), services.end());
}

void Runtime::Pause(bool paused) {
    Lifecycle::CallPause(paused);
    if (!state().inFrame) Lifecycle::Flush();
    Prefs::CommitFrame();
}

void Runtime::Quit() {
    Lifecycle::CallQuit();
    if (!state().inFrame) Lifecycle::Flush();
    Prefs::CommitFrame();
}

namespace {

// Random after a reset: the same sequence every time, so a test's draws do not depend on the ones before.
constexpr uint64_t kResetSeed = 0x5eed;

void ResetServices() {
    Templates::Clear();
    state().services.clear();
    Prefs::Close();
    Canvas::SetSize(Canvas::kDefaultSize);
    Canvas::backgroundColor = Color::black;
    Application::CancelQuit();
    Application::SetPersistentDataPath("");
    Application::SetUrlLauncher(nullptr);
    Application::targetFrameRate = 60;
    Input::Reset();
    Random::InitState(kResetSeed);
}

void ResetClocks() {
    State& s = state();
    s.fixedAccumulator = 0.0;
    s.fixedTime = 0.0;
    s.unscaledTime = 0.0;
    Time::time = Time::deltaTime = Time::fixedTime = 0.0f;
    Time::unscaledTime = Time::unscaledDeltaTime = Time::realtimeSinceStartup = 0.0f;
    Time::timeAsDouble = Time::realtimeAsDouble = 0.0;
    Time::frameCount = 0;
    Time::fixedDeltaTime = 0.02f;
    Time::timeScale = 1.0f;
}

}  // namespace

void Runtime::Reset() {
    MainThread::SetMainThreadToCurrent();
    RoutineScheduler::Clear();
    Tween::KillAll();
    SceneManager::ResetScenes();
    // Callbacks of the destroyed objects (OnDisable, OnDestroy) may have started more.
    RoutineScheduler::Clear();
    Tween::KillAll();
    Lifecycle::Reset();
    // Their callbacks may also have made requests or posted work: nothing of it belongs to the new start.
    WebRequest::Abort();
    MainThread::DropPending();
    ResetServices();
    ResetClocks();
    ResetRegistry::RunAll();
}

bool Runtime::InFrame() { return state().inFrame; }

}  // namespace platform
