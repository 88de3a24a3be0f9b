#include "platform/ui/ColorTween.h"

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Progress 0..1 drives the colour, so the start colour can be taken at the first step rather than when
// the tween is made (a delayed fade starts from whatever the colour has become by then).
TweenHandle Start(Graphic* target, Color to, bool alphaOnly, float duration) {
    if (!target || !target->IsAlive() || !target->gameObject()) return {};
    struct State {
        WeakRef<Graphic> graphic;
        Color from;
        bool started = false;
    };
    auto state = std::make_shared<State>();
    state->graphic = target;
    return Tween::Value<float>(
        0.0f, 1.0f, duration,
        [state, to, alphaOnly](const float& t) {
            Graphic* g = state->graphic.get();
            if (!g) return;
            if (!state->started) {
                state->from = g->color;
                state->started = true;
            }
            Color end = to;
            if (alphaOnly) end = {state->from.r, state->from.g, state->from.b, to.a};
            g->color = t >= 1.0f ? end : Color::LerpUnclamped(state->from, end, t);
        },
        target->gameObject());
}

}  // namespace

TweenHandle ColorTween::To(Graphic* target, Color to, float duration) { return Start(target, to, false, duration); }

TweenHandle ColorTween::Fade(Graphic* target, float alpha, float duration) {
    return Start(target, Color(0, 0, 0, alpha), true, duration);
}

}  // namespace platform
