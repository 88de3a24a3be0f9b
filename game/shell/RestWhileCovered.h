#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"

// Keeps the children of its object hidden while `Cover` is shown, and shows them again when it hides:
// for decorations that a panel covers wholly, so that their movement does not make the window draw
// frames that look the same. Hidden children keep their places and their components' state.
class RestWhileCovered : public platform::Component {
public:
    platform::WeakRef<platform::SceneObject> Cover;

protected:
    void Update() override;

private:
    void ShowChildren(bool show);
    bool shown_ = true;
};
