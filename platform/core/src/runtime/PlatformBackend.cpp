/*
 * Keeps itself registered as a Runtime service from construction to destruction, and passes the
 * output size of each new viewport to Screen.
 */
#include "platform/runtime/PlatformBackend.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/Screen.h"

namespace platform {

PlatformBackend::PlatformBackend() { Runtime::AddService(this); }

PlatformBackend::~PlatformBackend() { Runtime::RemoveService(this); }

void PlatformBackend::SetViewport(const Viewport& viewport) {
    viewport_ = viewport;
    Screen::Set(viewport.outputWidth(), viewport.outputHeight());
}

}  // namespace platform
