/*
 * Controls a tween through its id, looked up in TweenList at every call instead of keeping a
 * pointer. A handle may therefore outlive its tween: once that is dead or erased, the setters and
 * Kill() do nothing.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenList.h"

namespace platform {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenBase* tween = TweenList::Find(id_)) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenBase* tween = TweenList::Find(id_)) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
    if (TweenBase* tween = TweenList::Find(id_)) tween->OnComplete(std::move(done));
    return *this;
}

void TweenHandle::Kill() {
    if (TweenBase* tween = TweenList::Find(id_)) tween->Kill();
}

bool TweenHandle::IsActive() const { return TweenList::Find(id_) != nullptr; }

}  // namespace platform
