/*
 * Adds the backend to the Runtime on construction and removes it on destruction, so no dangling
 * pointer stays registered.
 */
#include "platform/backend/PlatformBackend.h"

#include "platform/scene/Runtime.h"

namespace platform {

PlatformBackend::PlatformBackend() { Runtime::AddService(this); }

PlatformBackend::~PlatformBackend() { Runtime::RemoveService(this); }

}  // namespace platform
