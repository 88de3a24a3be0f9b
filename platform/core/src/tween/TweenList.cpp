#include "platform/tween/TweenList.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace platform {
namespace {

struct State {
    std::vector<std::unique_ptr<TweenBase>> tweens;
    uint64_t nextId = 1;
    bool advancing = false;
};

State& state() {
    static auto* instance = new State();
    return *instance;
}

}  // namespace

uint64_t TweenList::Add(std::unique_ptr<TweenBase> tween) {
    State& s = state();
    tween->id = s.nextId++;
    tween->createdFrame = Time::frameCount;
    const uint64_t id = tween->id;
    tween->Created();
    s.tweens.push_back(std::move(tween));
    return id;
}

TweenBase* TweenList::Find(uint64_t id) {
    auto& list = state().tweens;
    // Handles are mostly used right after creation: search from the newest.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->id == id) return (*it)->dead() ? nullptr : it->get();
    }
    return nullptr;
}

void TweenList::AdvanceAll(float deltaTime) {
    State& s = state();
    s.advancing = true;
    const size_t count = s.tweens.size();  // tweens created by OnComplete callbacks start next frame
    for (size_t i = 0; i < count; ++i) {
        TweenBase& tween = *s.tweens[i];
        // A tween first moves in the frame after the one it was created in: no time has passed for it yet.
        if (tween.dead() || tween.createdFrame == Time::frameCount) continue;
        tween.Advance(deltaTime);
    }
    s.advancing = false;
    auto& list = s.tweens;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return t->dead(); }), list.end());
}

void TweenList::KillTarget(uint64_t instanceId) {
    for (auto& tween : state().tweens) {
        if (tween->TargetIs(instanceId)) tween->Kill();
    }
}

void TweenList::Clear() {
    State& s = state();
    if (s.advancing) {
        for (auto& tween : s.tweens) tween->Kill();
    } else {
        s.tweens.clear();
    }
}

int TweenList::Count() {
    const auto& list = state().tweens;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& t) { return !t->dead(); }));
}

}  // namespace platform
