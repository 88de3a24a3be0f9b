#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

// A horizontal bar showing a value between minValue and maxValue (a loading bar, a volume control).
// The track is the slider's own rectangle (its graphic, or its RectSize): its width is the bar's
// length. The fill image (a child) is stretched from the left end to the value, and the handle (a
// child) sits at the value.
// When interactable, a press or drag along the track sets the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    ActionList<float> onValueChanged;  // with the new value, whenever it changes
    WeakRef<Image> fillImage;
    WeakRef<Graphic> handle;

    float value() const { return value_; }
    void SetValue(float value);  // clamped (and rounded with wholeNumbers); notifies on change
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Start() override { UpdateVisuals(); }
    void Update() override { UpdateVisuals(); }

private:
    float Clamp(float value) const;
    float TrackLength() const;
    void SetFromPointer(Vector2 world);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace platform
