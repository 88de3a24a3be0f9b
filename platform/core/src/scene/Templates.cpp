/*
 * Maps paths to builder functions so that an object can be made by path under a given parent.
 * Registering a path again replaces its builder; an unknown path or an empty builder logs an error
 * and gives null.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/services/Log.h"

namespace platform {
namespace {

// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, Templates::Builder, std::less<>>& registry() {
    static auto* instance = new std::map<std::string, Templates::Builder, std::less<>>();
    return *instance;
}

}  // namespace

void Templates::Register(std::string path, Builder build) { registry()[std::move(path)] = std::move(build); }

bool Templates::Has(std::string_view path) { return registry().find(path) != registry().end(); }

SceneObject* Templates::Instantiate(std::string_view path, SceneObject* parent) {
    auto it = registry().find(path);
    if (it == registry().end() || !it->second) {
        Log::Error("Templates: no template at '" + std::string(path) + "'");
        return nullptr;
    }
    const Builder build = it->second;  // a builder may register templates itself
    return build(parent);
}

void Templates::Clear() { registry().clear(); }

}  // namespace platform
