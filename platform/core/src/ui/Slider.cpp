/*
 * Holds a clamped value and shows it by stretching the fill and moving the handle along a track as
 * long as the object's rectangle is wide. Presses and drags go through SetNormalizedValue and
 * SetValue, so listeners hear of them just as of a change made by code.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectSize.h"

namespace platform {

float Slider::Clamp(float value) const {
    // minValue may be the larger one, for a slider that runs backwards, but std::clamp needs its
    // bounds in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping and rounding: with whole numbers, setting 3.2 over 3 notifies
    // nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

float Slider::TrackLength() const { return RectSize::Of(*gameObject()).x; }

void Slider::UpdateVisuals() {
    const float length = TrackLength();
    const float filled = length * normalizedValue();
    if (Image* fill = fillImage.get()) {
        fill->size.x = filled;
        // The position is the fill's centre: a length of 100 at 0.25 gives width 25 and x -37.5,
        // so the left edge stays at -50.
        if (SceneObject* o = fill->gameObject()) o->localPosition.x = -length * 0.5f + filled * 0.5f;
    }
    if (Graphic* h = handle.get()) {
        if (SceneObject* o = h->gameObject()) o->localPosition.x = -length * 0.5f + filled;
    }
}

void Slider::SetFromPointer(Vector2 world) {
    const float length = TrackLength();
    if (!interactable || length <= 0) return;
    const float local = gameObject()->InverseTransformPoint(Vector3(world)).x;
    SetNormalizedValue(std::clamp((local + length * 0.5f) / length, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

}  // namespace platform
