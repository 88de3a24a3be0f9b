/*
 * Lets a test step the runtime frame by frame and compare the callbacks that components received,
 * in order, as strings such as "r:Awake". Recorder appends to one list shared by the whole
 * process, TakeJournal empties it and the fixture clears it before a test.
 */
#pragma once
// Shared by the runtime core suites: a fixture that starts every test from a clean runtime, and a
// component that writes every callback it receives into one journal.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace coretest {

using namespace platform;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Returns and clears what was written since the last call.
inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> lines;
    // The swap leaves the shared list empty, so the next call returns just what came later.
    lines.swap(Journal());
    return lines;
}

class Recorder : public Component {
public:
    explicit Recorder(std::string recorderTag = "r") : tag(std::move(recorderTag)) {}

    std::string tag;
    // Off by default, so journals hold no FixedUpdate entries unless a test asks for them.
    bool recordFixedUpdate = false;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixedUpdate, onDestroy;

protected:
    void Awake() override { Write("Awake", onAwake); }
    void OnEnable() override { Write("OnEnable", nullptr); }
    void Start() override { Write("Start", onStart); }
    void Update() override { Write("Update", onUpdate); }
    void FixedUpdate() override {
        if (recordFixedUpdate) Write("FixedUpdate", onFixedUpdate);
    }
    void OnDisable() override { Write("OnDisable", nullptr); }
    void OnDestroy() override { Write("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume", nullptr); }
    void OnApplicationQuit() override { Write("Quit", nullptr); }

private:
    void Write(const char* callback, const std::function<void(Recorder&)>& hook) {
        // Written before the hook runs, so entries the hook causes come after this one.
        Journal().push_back(tag + ":" + callback);
        if (hook) hook(*this);
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // Cleared after the reset, so nothing the reset makes old components write reaches the
        // test.
        Journal().clear();
    }
    void TearDown() override { Runtime::Reset(); }

    static SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
        return SceneManager::GetActiveScene().CreateObject(name, parent);
    }
    static void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) Runtime::Frame(dt, dt);
    }
};

}  // namespace coretest
