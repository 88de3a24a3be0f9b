/*
 * Holds a component's enabled flag and cloning hook, leaving the resulting stage changes and
 * callbacks to Lifecycle.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Lifecycle.h"

namespace platform {

Component::Component() = default;

// The owning object, stage and started flag are not taken from the original.
Component::Component(const Component& other) : Object(CopyTag{}), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Lifecycle::Refresh reads gameObject_ unchecked, so an unattached component only stores the
    // flag.
    if (gameObject_ != nullptr) Lifecycle::Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

std::unique_ptr<Component> Component::Clone() const { return cloner_ != nullptr ? cloner_(*this) : nullptr; }

void Component::RemapReferences(const CloneMap& /*map*/) {}

}  // namespace platform
