// One frame of a busy scene: 1,000 objects with an updating component, 300 running tweens and 100
// routines waiting on timers, as on the game screen during a clear animation.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/math/Color.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

// Counts heap allocations, to show that a steady-state frame makes none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replacement new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace platform;

class Spinner : public Component {
public:
    float angle = 0.0f;
    int ticks = 0;

    Routine Blink() {
        for (;;) {
            co_await WaitForSeconds{0.5f + 0.01f * static_cast<float>(ticks % 7)};
            ++ticks;
        }
    }

protected:
    void Update() override { angle += Time::deltaTime; }
};

void BuildScene() {
    Runtime::Reset();
    Scene& scene = SceneManager::GetActiveScene();
    SceneObject* board = scene.CreateObject("Board");
    for (int i = 0; i < 1000; ++i) {
        SceneObject* cell = scene.CreateObject("Cell" + std::to_string(i), board);
        Spinner* spinner = cell->AddComponent<Spinner>();
        if (i < 100) spinner->StartRoutine(spinner->Blink());
        // Long tweens, so that all 300 run in every measured frame.
        if (i < 100) {
            Tween::MoveLocal(cell, {static_cast<float>(i), 300.0f, 0.0f}, 1.0e5f);
        } else if (i < 200) {
            Tween::Scale(cell, 1.2f, 1.0e5f).SetEase(Ease::OutBack);
        } else if (i < 300) {
            Tween::Value<Color>(
                Color::white, Color::clear, 1.0e5f, [spinner](const Color& c) { spinner->angle = c.a; }, cell);
        }
    }
}

void BM_RuntimeFrame(benchmark::State& state) {
    BuildScene();
    constexpr float dt = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) Runtime::Frame(dt, dt);  // past the first Starts and routine steps
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        Runtime::Frame(dt, dt);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
    state.counters["tweens"] = Tween::ActiveCount();
    Runtime::Reset();
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
