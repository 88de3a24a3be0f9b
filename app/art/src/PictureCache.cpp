#include "app/art/PictureCache.h"

#include <map>
#include <mutex>

namespace app {

platform::Sprite PictureCache::Get(const std::string& key, const std::function<platform::Sprite()>& draw) {
    static std::mutex guard;
    static std::map<std::string, platform::Sprite, std::less<>> drawn;
    {
        const std::lock_guard lock(guard);
        if (const auto found = drawn.find(key); found != drawn.end()) return found->second;
    }
    // Drawn outside the lock: two threads asking at once both draw, and the first one's picture stays.
    platform::Sprite picture = draw();
    const std::lock_guard lock(guard);
    return drawn.emplace(key, std::move(picture)).first->second;
}

}  // namespace app
