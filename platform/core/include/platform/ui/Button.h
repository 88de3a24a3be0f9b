#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

// A pressable element: onPress when the pointer goes down on it, onRelease when that press ends,
// onClick when the press and the release both happen on it. A button that is not interactable does
// nothing and shows its graphic in disabledColor; a pressed one shows pressedColor. These tints
// multiply the graphic's own colour, which game code (and its tweens) keep setting freely.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    ActionList<> onClick;
    ActionList<> onPress;
    ActionList<> onRelease;

    // Tinted by the button's state; the graphic on the button's own object when not set.
    WeakRef<Graphic> targetGraphic;
    Color normalColor = Color::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void Update() override { ApplyTint(); }
    void OnDisable() override;
    // A press the pause cancelled never ends: the button lets go of its pressed look without a release.
    void OnApplicationPause(bool paused) override;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace platform
