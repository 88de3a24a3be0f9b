#pragma once
#include "platform/ui/PointerEvent.h"

namespace platform {

// The pointer events a component receives by implementing these interfaces next to Component, e.g.
//     class PieceInput : public Component, public IBeginDragHandler, public IDragHandler, ... {};
// A press goes to the nearest object, from the topmost hit element up through its parents, that has a
// handler for it. Drag events go to the object found that way at the press, even after the pointer
// leaves it; a click needs the press and the release on the same object. (The six interfaces are kept
// together: each is one method and they are only ever used as a set.)
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace platform
