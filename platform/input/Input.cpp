/*
 * Keeps the held state and per-frame edges of the keys and one pointer button in file-wide
 * variables, which the setters write and the getters poll. BeginFrame must run before a frame's
 * setters, because it wipes the edges they record.
 */
#include "platform/input/Input.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

struct KeyState {
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
};

std::array<KeyState, size_t(KeyCode::Count)> keys{};
KeyState pointerButton{};
Vector3 pointer{};

// A code past the table's end falls back to slot 0, keeping the index in bounds.
KeyState& State(KeyCode key) { return keys[size_t(key) < keys.size() ? size_t(key) : 0]; }

// A press and release between two BeginFrame calls leaves down and up both true and held false, so
// a quick tap still registers.
void Change(KeyState& k, bool down) {
    if (down && !k.held) k.down = true;  // key repeat sends more downs while held: not new presses
    if (!down && k.held) k.up = true;
    k.held = down;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && State(key).down; }
bool Input::GetKey(KeyCode key) { return key != KeyCode::None && State(key).held; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && State(key).up; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && pointerButton.down; }
bool Input::GetMouseButton(int button) { return button == 0 && pointerButton.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && pointerButton.up; }
Vector3 Input::mousePosition() { return pointer; }

void Input::BeginFrame() {
    for (KeyState& k : keys) k.down = k.up = false;
    pointerButton.down = pointerButton.up = false;
}

void Input::SetKey(KeyCode key, bool down) {
    if (key != KeyCode::None) Change(State(key), down);
}

void Input::SetPointerPosition(Vector2 world) { pointer = Vector3(world); }
void Input::SetPointerButton(bool down) { Change(pointerButton, down); }

// Held keys are dropped without an up edge, so GetKeyUp does not report them.
void Input::Reset() {
    keys = {};
    pointerButton = {};
    pointer = {};
}

}  // namespace platform
