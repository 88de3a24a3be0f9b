/*
 * Keeps the registered scene builders together with the active and the kept scene, and changes
 * scenes in two steps. A load request only records what is wanted; ProcessPendingLoad carries it
 * out when it is called. The switch empties the old scene, puts a new Scene in its place, runs the
 * builder on it and flushes Lifecycle. All of this works on one shared State, so a request made by
 * a callback or a builder during a switch waits for the next ProcessPendingLoad.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/Lifecycle.h"
#include "platform/services/Log.h"

namespace platform {
namespace {

struct Registration {
    int buildIndex;
    std::string name;
    SceneManager::Builder build;
};

struct PendingLoad {
    // A copy, not a pointer into the registrations: Register may erase or move the entry before
    // the load is carried out.
    Registration scene;
    std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
    int preparedFrames = 0;
};

struct State {
    std::vector<Registration> registrations;
    std::unique_ptr<Scene> active = std::make_unique<Scene>(-1, "");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    std::unique_ptr<PendingLoad> pending;
};

State& state() {
    static auto* instance = new State();  // never destroyed: objects may be torn down late at exit
    return *instance;
}

// The result points into the registrations vector and holds only until the next Register.
const Registration* ByIndex(int buildIndex) {
    for (const auto& r : state().registrations) {
        if (r.buildIndex == buildIndex) return &r;
    }
    return nullptr;
}

const Registration* ByName(std::string_view name) {
    for (const auto& r : state().registrations) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// asked serves only the error text. When the lookup failed, a load that was already pending stays
// as it was.
bool Request(const Registration* scene, std::string_view asked, std::shared_ptr<AsyncOperation> operation) {
    if (scene == nullptr) {
        Log::Error("LoadScene: no scene '" + std::string(asked) + "' is registered");
        return false;
    }
    // The latest request wins, as only one scene can become the active one.
    state().pending = std::make_unique<PendingLoad>(PendingLoad{*scene, std::move(operation), 0});
    return true;
}

// Destroys every root of the scene and runs the callbacks. Callbacks may create new roots in the
// scene being unloaded; they are destroyed too, a bounded number of times.
void Empty(Scene& scene) {
    // A callback that creates a root each time it runs would keep an unbounded loop going for
    // ever, hence the limit of eight rounds.
    for (int round = 0; round < 8 && scene.rootCount() > 0; ++round) {
        for (int i = 0; i < scene.rootCount(); ++i) Destroy(scene.GetRoot(i));
        Lifecycle::Flush();
    }
    if (scene.rootCount() > 0) Log::Error("Scene unload: objects kept being created while the scene was unloaded");
}

// The old scene is emptied while it is still the active one, so roots that callbacks create
// without a parent land in it and Empty sees them. The new scene becomes active before the builder
// runs, for the same reason: SceneObject::Create without a parent uses the active scene.
void SwitchTo(const Registration& scene) {
    State& s = state();
    Empty(*s.active);
    std::unique_ptr<Scene> old = std::exchange(s.active, std::make_unique<Scene>(scene.buildIndex, scene.name));
    // Objects that survived the unload (see Empty) move on rather than being freed behind their backs.
    while (old->rootCount() > 0) old->GetRoot(0)->MoveToScene(*s.active);
    const SceneManager::Builder build = scene.build;  // the builder may register scenes itself
    if (build) build(*s.active);
    Lifecycle::Flush();
}

}  // namespace

// Replaces every entry that shares the index or the name: registering 2 as "b" removes both an
// earlier 2 named "a" and an earlier 5 named "b".
void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    auto& list = state().registrations;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Registration& r) { return r.buildIndex == buildIndex || r.name == name; }),
               list.end());
    list.push_back({buildIndex, std::move(name), std::move(build)});
}

bool SceneManager::LoadScene(int buildIndex) {
    return Request(ByIndex(buildIndex), std::to_string(buildIndex), nullptr);
}

bool SceneManager::LoadScene(std::string_view name) { return Request(ByName(name), name, nullptr); }

// Null when no such scene is registered. Otherwise the operation is shared with the pending load,
// which writes progress and isDone for the caller to read.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    return Request(ByIndex(buildIndex), std::to_string(buildIndex), operation) ? operation : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    return Request(ByName(name), name, operation) ? operation : nullptr;
}

Scene& SceneManager::GetActiveScene() { return *state().active; }

Scene& SceneManager::DontDestroyOnLoadScene() { return *state().kept; }

// The pointers do not own the scenes: the first goes stale with the next scene switch, both with
// ResetScenes.
std::array<Scene*, 2> SceneManager::LoadedScenes() { return {state().active.get(), state().kept.get()}; }

void SceneManager::ProcessPendingLoad() {
    State& s = state();
    if (!s.pending) return;
    PendingLoad& load = *s.pending;
    if (load.operation) {
        AsyncOperation& op = *load.operation;
        // With 3 preparation frames, three calls set the progress to 0.3, 0.6 and 0.9, and the
        // third goes straight on to the activation check. From there the load stays at 0.9 until
        // allowSceneActivation is set. A synchronous load has no operation and switches on the
        // first call.
        if (load.preparedFrames < asyncPreparationFrames) {
            ++load.preparedFrames;
            op.progress = 0.9f * static_cast<float>(load.preparedFrames) / static_cast<float>(asyncPreparationFrames);
            if (load.preparedFrames < asyncPreparationFrames) return;
        }
        op.progress = 0.9f;
        if (!op.allowSceneActivation) return;
    }
    // The local also keeps the Registration alive that SwitchTo holds by reference, even if a new
    // request fills pending meanwhile.
    std::unique_ptr<PendingLoad> taken = std::move(s.pending);  // a builder may request the next load
    SwitchTo(taken->scene);
    if (taken->operation) {
        taken->operation->progress = 1.0f;
        taken->operation->isDone = true;
    }
}

// Both scenes are emptied before they are replaced, so callbacks still run with their Scene in
// place. The registrations are kept.
void SceneManager::ResetScenes() {
    State& s = state();
    s.pending.reset();
    Empty(*s.active);
    Empty(*s.kept);
    s.active = std::make_unique<Scene>(-1, "");
    s.kept = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
}

}  // namespace platform
