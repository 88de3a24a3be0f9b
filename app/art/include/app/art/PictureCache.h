#pragma once
#include <functional>
#include <string>

#include "platform/render/Sprite.h"

namespace app {

// The procedural pictures, drawn once per run: every build of a scene asks for the same plates,
// buttons and cells (both themes' of each), and drawing them pixel by pixel is most of the cost of
// opening the game scene again (a new game on the other board size, the return from the loading
// screen). A picture is a pure function of what it is asked with, so the key names all of it; the
// textures are never drawn on after they are made, so one texture may serve every image showing it.
// Any thread.
class PictureCache {
public:
    // The picture under `key`, drawn by `draw` the first time it is asked for.
    static platform::Sprite Get(const std::string& key, const std::function<platform::Sprite()>& draw);
};

}  // namespace app
