#include "platform/scene/Object.h"

#include <vector>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/MainThread.h"

namespace platform {
namespace {

// The instance registry: one slot per live object. An id is (generation << 32) | (slot + 1), so a slot
// can be reused by a later object while every earlier id of that slot stays dead.
struct Slot {
    uint32_t generation = 0;
    Object* object = nullptr;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

// Never destroyed, so that objects torn down at program exit can still unregister.
Registry& registry() {
    static auto* instance = new Registry();
    return *instance;
}

const Slot* SlotOf(uint64_t id) {
    const uint32_t index = static_cast<uint32_t>(id & 0xffffffffu);
    if (index == 0) return nullptr;
    const auto& slots = registry().slots;
    if (index - 1 >= slots.size()) return nullptr;
    const Slot& slot = slots[index - 1];
    return slot.generation == static_cast<uint32_t>(id >> 32) && slot.object != nullptr ? &slot : nullptr;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    Slot& slot = r.slots[index];
    ++slot.generation;
    slot.object = this;
    ++r.live;
    instanceId_ = (static_cast<uint64_t>(slot.generation) << 32) | (index + 1);
}

Object::~Object() { Unregister(); }

void Object::Unregister() {
    if (SlotOf(instanceId_) == nullptr) return;
    Registry& r = registry();
    const uint32_t index = static_cast<uint32_t>(instanceId_ & 0xffffffffu) - 1;
    r.slots[index].object = nullptr;
    r.freeSlots.push_back(index);
    --r.live;
}

bool Object::IsAlive(uint64_t instanceId) { return SlotOf(instanceId) != nullptr; }

Object* Object::FindById(uint64_t instanceId) {
    const Slot* slot = SlotOf(instanceId);
    return slot != nullptr ? slot->object : nullptr;
}

int Object::LiveCount() { return registry().live; }

void Object::Destroy(Object* object, float delaySeconds) {
    MainThread::Require("Destroy");
    if (object == nullptr) return;
    if (delaySeconds > 0.0f) {
        Lifecycle::DestroyLater(object, delaySeconds);
    } else {
        Lifecycle::Destroy(object);
    }
}

SceneObject* Object::Instantiate(const SceneObject* original, SceneObject* parent) {
    return Lifecycle::Instantiate(original, parent);
}

}  // namespace platform
