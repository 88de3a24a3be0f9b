// Costs of the UI paths that run per frame or per pointer event: drawing a full scene offscreen and
// finding the element under the pointer.
#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;

// A board-like scene: `count` small sprite images in rows under one parent, over a full backdrop.
void BuildScene(int count) {
    Runtime::Reset();
    Canvas::SetSize(Canvas::kDefaultSize);
    const Sprite cell = Sprite::RoundedRect(64, 64, 12, Color::white);
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Image>()->size = Canvas::size();
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("cell", root);
        o->localPosition = {float(i % 12) * 56 - 308, float(i / 12 % 22) * 56 - 600, 0};
        Image* image = o->AddComponent<Image>(cell, Color(0.2f + 0.6f * float(i % 7) / 7, 0.5f, 0.8f));
        image->size = {54, 54};
    }
}

void BM_RenderOffscreen(benchmark::State& state) {
    BuildScene(int(state.range(0)));
    HeadlessBackend backend;
    backend.Render();  // uploads the textures once
    for (auto _ : state) benchmark::DoNotOptimize(backend.Render());
    Runtime::Reset();
}
BENCHMARK(BM_RenderOffscreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
    BuildScene(int(state.range(0)));
    HeadlessBackend backend;
    float x = -300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::Raycast({x, 0}));
        x = x > 300 ? -300 : x + 7;
    }
    Runtime::Reset();
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
