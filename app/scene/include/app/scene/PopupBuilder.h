#pragma once
#include "platform/scene/SceneObject.h"

namespace app {

// The template of the confirmation popup, at the resource path ConfirmPopup::path: a full-screen dim
// that takes every press meant for what lies below it and, on it, the plate (the popup's mainPanel)
// with the title, the message (wrapped in the plate), the first and second buttons side by side (one
// alone sits in the middle) and the close control in the top right corner. Texts are white on the
// dialog plate of each theme; the pictures follow the scene's theme controller (or, in a scene
// without one, a controller of the popup's own that reads the stored theme). The buttons click when
// sound is on; the popup binds what they do. The back key closes the open popup as its close control
// does, through the quit confirmation's back-key panels, when the scene has a quit confirmation.
class PopupBuilder {
public:
    static constexpr const char* kName = "ConfirmPopup";

    // Registers the template (replacing an earlier one); Runtime::Reset forgets it.
    static void Register();
    // The popup's object, inactive, under `parent` (null: a root of the active scene).
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

}  // namespace app
