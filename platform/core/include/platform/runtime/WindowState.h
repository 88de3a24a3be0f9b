#pragma once

namespace platform {

class EventSystem;

// Whether the game's window can be used, from what the backend hears of it: it is usable while it is
// both visible (shown, not minimised, the app in the foreground) and focused. Each backend feeds it its
// window's events; it alone turns them into the app's pause and resume:
// - becoming unusable (whichever of focus lost or hidden comes first) cancels the press in progress
//   without its release, click or drag end, then sends Runtime::Pause(true) once;
// - becoming usable again (shown and focused, in either order) sends Runtime::Pause(false) once.
// Repeated or partial changes (restored while still unfocused) send nothing.
class WindowState {
public:
    explicit WindowState(EventSystem& events) : events_(events) {}

    void SetFocused(bool focused);
    void SetVisible(bool visible);

    bool usable() const { return focused_ && visible_; }
    bool visible() const { return visible_; }  // what the window shows is seen: worth drawing

private:
    void Change(bool& flag, bool value);

    EventSystem& events_;
    bool focused_ = true;  // a window starts usable: the game runs from its first frame
    bool visible_ = true;
};

}  // namespace platform
