#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

// UI templates by resource path ("Popup/ConfirmPopup"): a builder creates the template's object tree
// under the given parent and returns its root. Runtime::Reset forgets every template (Clear).
class Templates {
public:
    using Builder = std::function<SceneObject*(SceneObject* parent)>;
    static void Register(std::string path, Builder build);  // replaces an earlier one
    static bool Has(std::string_view path);
    // Null, with an error line, for an unknown path.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    static void Clear();
};

}  // namespace platform
