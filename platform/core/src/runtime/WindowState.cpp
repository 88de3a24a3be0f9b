#include "platform/runtime/WindowState.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"

namespace platform {

void WindowState::SetFocused(bool focused) { Change(focused_, focused); }

void WindowState::SetVisible(bool visible) { Change(visible_, visible); }

void WindowState::Change(bool& flag, bool value) {
    const bool wasUsable = usable();
    flag = value;
    if (usable() == wasUsable) return;
    // The piece under a finger that leaves the screen is the pause handler's to settle: ending its drag
    // as well would place it twice.
    if (!usable()) events_.Cancel();
    Runtime::Pause(!usable());
}

}  // namespace platform
