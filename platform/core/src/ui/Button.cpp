/*
 * Turns pointer events into button callbacks and keeps the graphic's tint in step with its state.
 * The flag pressed_ links the handlers: a press sets it, and a release, disabling, pausing or
 * cloning clears it.
 */
#include "platform/ui/Button.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) g->SetStateTint(Color::white);
}

void Button::OnApplicationPause(bool paused) {
    if (!paused || !pressed_) return;
    pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->SetStateTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    pressed_ = true;
    ApplyTint();
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Tests pressed_ rather than interactable, so a button switched off in mid-press still gets
    // its onRelease, while one whose press was dropped by a pause or by disabling gets none.
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

// The handles are pointed at the copies by Instantiate itself; a copy only must not inherit a press.
void Button::RemapReferences(const CloneMap& /*map*/) { pressed_ = false; }

}  // namespace platform
