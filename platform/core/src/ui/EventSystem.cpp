#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
namespace {

bool Takes(const Component& c) { return c.IsAlive() && c.isActiveAndEnabled(); }

// The nearest object from `from` up through its parents with a live, enabled component implementing I.
template <class... I>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (Takes(*c) && (... || (dynamic_cast<I*>(c.get()) != nullptr))) return o;
    }
    return nullptr;
}

// Calls `call` on every live, enabled component of the target implementing I. Components added by a
// handler are reached too: the loop re-reads the count.
template <class I, class F>
void Send(const WeakRef<SceneObject>& target, F call) {
    SceneObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!Takes(*c)) continue;
        if (I* handler = dynamic_cast<I*>(c)) call(*handler);
    }
}

// Topmost first: children after their parent are drawn over it, so they are tried before it, the last
// child first; the object's own graphics, the last first, come after its children. One pass tries the
// graphics drawn on top only, the other the rest.
Graphic* RaycastTree(SceneObject* o, Vector2 world, bool onTop) {
    if (!o->IsAlive() || !o->activeInHierarchy()) return nullptr;
    for (int i = o->childCount() - 1; i >= 0; --i)
        if (Graphic* hit = RaycastTree(o->GetChild(i), world, onTop)) return hit;
    const auto& components = o->components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (g && g->drawOnTop == onTop && g->raycastTarget && Takes(*g) && g->Contains(world)) return g;
    }
    return nullptr;
}

// A root's tree as it is drawn: the graphics drawn on top lie over the rest of it.
Graphic* RaycastRoot(SceneObject* root, Vector2 world) {
    if (Graphic* hit = RaycastTree(root, world, true)) return hit;
    return RaycastTree(root, world, false);
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 world) {
    auto scenes = SceneManager::LoadedScenes();
    // The kept objects' scene is drawn last, over the active scene.
    for (auto s = scenes.rbegin(); s != scenes.rend(); ++s) {
        Scene* scene = *s;
        if (!scene) continue;
        for (int i = scene->rootCount() - 1; i >= 0; --i)
            if (Graphic* hit = RaycastRoot(scene->GetRoot(i), world)) return hit;
    }
    return nullptr;
}

void EventSystem::Tap(SceneObject* target) {
    if (target == nullptr || !target->activeInHierarchy()) return;
    const Vector2 at = static_cast<Vector2>(target->position());
    PointerEvent event{at, {}, at, nullptr, false};
    SceneObject* down = FindHandler<IPointerDownHandler>(target);
    const WeakRef<SceneObject> click = FindHandler<IPointerClickHandler>(target);
    const WeakRef<SceneObject> press = down != nullptr ? down : click.get();
    event.pointerPress = press.get();
    Send<IPointerDownHandler>(press, [&event](IPointerDownHandler& h) { h.OnPointerDown(event); });
    Send<IPointerUpHandler>(press, [&event](IPointerUpHandler& h) { h.OnPointerUp(event); });
    Send<IPointerClickHandler>(click, [&event](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

void EventSystem::PointerDown(Vector2 world) {
    Input::SetPointerPosition(world);
    Input::SetPointerButton(true);
    if (pressed_) EndPress(false);  // a press without its release (a lost finger): finish it first
    Graphic* hit = Raycast(world);
    SceneObject* hitObject = hit ? hit->gameObject() : nullptr;
    pressed_ = true;
    event_ = PointerEvent{world, {}, world, nullptr, false};
    SceneObject* down = FindHandler<IPointerDownHandler>(hitObject);
    click_ = FindHandler<IPointerClickHandler>(hitObject);
    drag_ = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hitObject);
    press_ = down ? down : click_.get();
    event_.pointerPress = press_.get();
    Send<IPointerDownHandler>(press_, [this](IPointerDownHandler& h) { h.OnPointerDown(event_); });
}

void EventSystem::PointerMove(Vector2 world) {
    Input::SetPointerPosition(world);
    if (!pressed_) return;
    event_.delta = world - event_.position;
    event_.position = world;
    event_.pointerPress = press_.get();
    BeginDragIfFar();
    if (event_.dragging) Send<IDragHandler>(drag_, [this](IDragHandler& h) { h.OnDrag(event_); });
}

void EventSystem::BeginDragIfFar() {
    if (event_.dragging || !drag_) return;
    if (Vector2::Distance(event_.position, event_.pressPosition) < dragThreshold) return;
    event_.dragging = true;
    Send<IBeginDragHandler>(drag_, [this](IBeginDragHandler& h) { h.OnBeginDrag(event_); });
    // Dragging something else than what took the press (a button on a draggable panel) releases that
    // press without a click.
    if (press_.get() != drag_.get()) {
        Send<IPointerUpHandler>(press_, [this](IPointerUpHandler& h) { h.OnPointerUp(event_); });
        press_.reset();
        click_.reset();
    }
}

void EventSystem::PointerUp(Vector2 world) {
    Input::SetPointerPosition(world);
    Input::SetPointerButton(false);
    if (!pressed_) return;
    event_.delta = world - event_.position;
    event_.position = world;
    EndPress(true);
}

void EventSystem::Cancel() {
    Input::SetPointerButton(false);
    Forget();
}

void EventSystem::EndPress(bool allowClick) {
    pressed_ = false;
    event_.pointerPress = press_.get();
    Send<IPointerUpHandler>(press_, [this](IPointerUpHandler& h) { h.OnPointerUp(event_); });
    if (allowClick && click_) {
        Graphic* hit = Raycast(event_.position);
        if (FindHandler<IPointerClickHandler>(hit ? hit->gameObject() : nullptr) == click_.get())
            Send<IPointerClickHandler>(click_, [this](IPointerClickHandler& h) { h.OnPointerClick(event_); });
    }
    if (event_.dragging) Send<IEndDragHandler>(drag_, [this](IEndDragHandler& h) { h.OnEndDrag(event_); });
    Forget();
}

void EventSystem::Forget() {
    pressed_ = false;
    press_.reset();
    click_.reset();
    drag_.reset();
    event_.dragging = false;
}

}  // namespace platform
