#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

// The rectangle of an object that draws nothing (a group laid out in a grid, a slider whose track is
// its children, a frame): `size` canvas units in the object's own units, centred on it. An object with
// a graphic has that graphic's rectangle; RectSize gives one to the objects without.
class RectSize : public Component {
public:
    RectSize() = default;
    explicit RectSize(Vector2 s) : size(s) {}

    Vector2 size{100.0f, 100.0f};

    // The size of an object's rectangle: its first graphic's, else its RectSize's; zero with neither.
    static Vector2 Of(const SceneObject& object);
    // Gives an object's rectangle a size: every graphic on it and its RectSize, when it has them.
    static void Set(SceneObject& object, Vector2 size);
};

}  // namespace platform
