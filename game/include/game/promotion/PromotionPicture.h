#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"

namespace game {

// How a promoted app's picture reaches the screen: from its cache file when there is one, otherwise
// downloaded and, when it is an image, written unchanged to that file for every later display.
// The cache file is the data folder, the folder string ("/Apps/", "/AppsPromotion/") and the app's id
// with ".png", joined without separators. Cached files are never refreshed or deleted, which is why
// bytes that are not an image are never written: cached junk would fail on every display. A cache file
// that is no picture all the same (something other than a regular file, bytes that do not decode) is
// set aside with one error line (FileAside) and that display shows nothing; the app's next display
// finds no file and downloads the picture again, as the first one did. A file that could not be read
// now, or whose picture is over the decoded budget, says nothing bad of its bytes: it stays, with one
// line, and that display shows nothing.
class PromotionPicture {
public:
    static constexpr const char* kButtonFolder = "/Apps/";
    static constexpr const char* kPanelFolder = "/AppsPromotion/";

    using Loaded = std::function<void(std::shared_ptr<platform::Texture> picture)>;

    // A cache that cannot be written (a read-only folder, a full disk) still shows every download; the
    // first failed write of a start says so in one error line, later ones are quiet.
    inline static bool cacheWriteReported = false;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{cacheWriteReported};

    static std::string FilePath(const std::string& dataPath, const std::string& folder, const std::string& id);

    // Starts the fetch of the picture at `url` for the app `id`; `loaded` runs on the main thread with
    // the picture once it has been read or downloaded and decoded, and never when that fails (a failed
    // read of the cache file logs its error with the system's; a failed download only logs). Nothing runs once `owner`
    // is gone. An id that is not a plain file name fetches nothing.
    static void Fetch(const platform::WeakRef<platform::Object>& owner, const std::string& dataPath,
                      const std::string& folder, const std::string& id, const std::string& url, Loaded loaded);
};

}  // namespace game
