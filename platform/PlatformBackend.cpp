/*
 * Keeps a backend registered as a Runtime service from construction to destruction.
 */
#include "PlatformBackend.h"

#include "Runtime.h"

namespace platform {

PlatformBackend::PlatformBackend() { Runtime::AddService(this); }

PlatformBackend::~PlatformBackend() { Runtime::RemoveService(this); }

}  // namespace platform
