#include "platform/input/Input.h"

#include <bitset>
#include <cstddef>

namespace platform {
namespace {

// One slot per key, then one for the pointer button.
constexpr size_t kPointerSlot = size_t(KeyCode::Count);
using Slots = std::bitset<kPointerSlot + 1>;

struct Edges {
    Slots down;
    Slots up;
};

struct State {
    Slots held;
    Edges frame;  // changed in this frame
    Edges fixedStep;  // changed since the last fixed step: latched until a fixed step has seen them
    bool inFixedStep = false;
    Vector3 pointer{};
};

State state;

size_t Slot(KeyCode key) { return size_t(key) < kPointerSlot ? size_t(key) : 0; }

const Edges& Visible() { return state.inFixedStep ? state.fixedStep : state.frame; }

void Change(size_t slot, bool down) {
    // Key repeat sends more downs while held: not new presses.
    if (down != state.held[slot]) {
        Slots& edge = down ? state.frame.down : state.frame.up;
        Slots& latched = down ? state.fixedStep.down : state.fixedStep.up;
        edge.set(slot);
        latched.set(slot);
    }
    state.held[slot] = down;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && Visible().down[Slot(key)]; }
bool Input::GetKey(KeyCode key) { return key != KeyCode::None && state.held[Slot(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && Visible().up[Slot(key)]; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && Visible().down[kPointerSlot]; }
bool Input::GetMouseButton(int button) { return button == 0 && state.held[kPointerSlot]; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Visible().up[kPointerSlot]; }
Vector3 Input::mousePosition() { return state.pointer; }

void Input::BeginFrame() { state.frame = {}; }

void Input::SetKey(KeyCode key, bool down) {
    if (key != KeyCode::None) Change(Slot(key), down);
}

void Input::SetPointerPosition(Vector2 world) { state.pointer = Vector3(world); }
void Input::SetPointerButton(bool down) { Change(kPointerSlot, down); }

void Input::BeginFixedStep() { state.inFixedStep = true; }

void Input::EndFixedStep() {
    state.inFixedStep = false;
    state.fixedStep = {};
}

void Input::Reset() { state = {}; }

}  // namespace platform
