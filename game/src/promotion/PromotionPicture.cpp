#include "game/promotion/PromotionPicture.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "game/promotion/AppPromotionData.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/FileAside.h"
#include "platform/services/Log.h"
#include "platform/services/WebUrl.h"

using namespace platform;

namespace game {

namespace {

// A cache file that can never be shown is set aside, so that the app's next display finds no file and
// downloads the picture again; the file itself is kept, never deleted.
void SetAside(const std::string& path, const std::string& fault) {
    std::string why;
    const std::string aside = FileAside::Move(path, why);
    Log::Error("Promotion picture: " + path + " " + fault +
               (aside.empty() ? "; it cannot be set aside: " + why : "; set aside as " + aside));
}

// A regular file the game may read, which the failed read therefore blames on its bytes.
bool ReadableFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

void ReadCached(const WeakRef<Object>& owner, const std::string& path, PromotionPicture::Loaded loaded) {
    const std::string url = "file:///" + path;
    Log::Info(url);
    WebRequest::GetTexture(
        url, owner, [path, loaded = std::move(loaded)](const WebResponse& response, std::shared_ptr<Texture> picture) {
            if (!response.ok || !picture) {
                Log::Info(response.error);
                if (ReadableFile(path)) SetAside(path, "is no picture");
                return;
            }
            loaded(std::move(picture));
        });
}

bool WriteCache(const std::string& folder, const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (out) return true;
    if (!PromotionPicture::cacheWriteReported)
        Log::Error("Promotion picture: cannot write " + path + "; pictures are shown without being cached");
    PromotionPicture::cacheWriteReported = true;
    std::filesystem::remove(path, error);  // a half-written file would be taken for a cached picture
    return false;
}

void Download(const WeakRef<Object>& owner, const std::string& folder, const std::string& path, const std::string& url,
              PromotionPicture::Loaded loaded) {
    WebRequest::GetTexture(
        url, owner,
        [folder, path, url, loaded = std::move(loaded)](const WebResponse& response, std::shared_ptr<Texture> picture) {
            if (!response.ok || !picture) {
                Log::Info(WebUrl::ErrorLine(url, response.error));
                return;
            }
            WriteCache(folder, path, response.body);
            loaded(std::move(picture));
        });
}

}  // namespace

std::string PromotionPicture::FilePath(const std::string& dataPath, const std::string& folder, const std::string& id) {
    return dataPath + folder + id + ".png";
}

void PromotionPicture::Fetch(const WeakRef<Object>& owner, const std::string& dataPath, const std::string& folder,
                             const std::string& id, const std::string& url, Loaded loaded) {
    if (!AppPromotionData::IsSafeId(id)) {
        Log::Error("Promotion picture: the app id \"" + id + "\" is not a plain file name; nothing is fetched");
        return;
    }
    const std::string path = FilePath(dataPath, folder, id);
    Log::Info("file Path :" + path);
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found)
        Download(owner, dataPath + folder, path, url, std::move(loaded));
    else if (type == std::filesystem::file_type::regular)
        ReadCached(owner, path, std::move(loaded));
    else
        SetAside(path, "is not a regular file");
}

}  // namespace game
