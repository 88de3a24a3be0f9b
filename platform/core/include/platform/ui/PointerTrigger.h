#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

// Binds an object's pointer events to actions, for scene code that wires a component's operations to
// input without the component implementing the handlers itself:
//     trigger->onBeginDrag.AddListener([piece](const PointerEvent&) { piece->BeginMovePiece(); });
// It takes every kind of pointer event for its object, so it shadows handlers on its parents.
class PointerTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    ActionList<const PointerEvent&> onPointerDown;
    ActionList<const PointerEvent&> onPointerUp;
    ActionList<const PointerEvent&> onPointerClick;
    ActionList<const PointerEvent&> onBeginDrag;
    ActionList<const PointerEvent&> onDrag;
    ActionList<const PointerEvent&> onEndDrag;

    void OnPointerDown(const PointerEvent& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEvent& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEvent& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(const PointerEvent& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEvent& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEvent& e) override { onEndDrag.Invoke(e); }
};

}  // namespace platform
