#include "game/promotion/PromotionPicture.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "game/promotion/AppPromotionData.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/FileAside.h"
#include "platform/services/DataFile.h"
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
                   (aside.empty() ? "; it cannot be set aside: " + why : "; set aside as " + aside),
               Log::Channel::Diagnostic);
}

// The most a picture may take decoded. The button's icon is 96 units on a side: 1024 x 1024 pixels is
// more than it is ever drawn at. The panel's picture is the largest the game shows (Texture's budget).
size_t DecodedBudget(const std::string& folder) {
    constexpr size_t kIconBytes = size_t{1024} * 1024 * 4;
    return folder == PromotionPicture::kButtonFolder ? kIconBytes : Texture::kMaxDecodedBytes;
}

// Only a file whose bytes are no picture is set aside. One that could not be read now (an I/O error, no
// descriptor left) or whose picture is over the budget stays: its bytes may well be a good picture.
void ReadCached(const WeakRef<Object>& owner, const std::string& path, size_t budget, PromotionPicture::Loaded loaded) {
    WebRequest::ReadPictureFile(
        path, owner, budget,
        [path, loaded = std::move(loaded)](const WebRequest::PictureFile& file, std::shared_ptr<Texture> picture) {
            using Outcome = WebRequest::PictureFile::Outcome;
            switch (file.outcome) {
                case Outcome::Decoded: loaded(std::move(picture)); return;
                case Outcome::NotAPicture: SetAside(path, "is no picture"); return;
                case Outcome::OverBudget: return;  // Texture said so, in one line
                case Outcome::Unreadable:
                    Log::Error("Promotion picture: " + file.error + "; it is kept and shows nothing this time",
                               Log::Channel::Diagnostic);
                    return;
            }
        });
}

// A cache file that already exists is never opened for writing: the picture goes to a fresh file beside
// it that is renamed into place, so a link left at the cache file's name is replaced, never followed.
bool WriteCache(const std::string& folder, const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string why = DataFile::Replace(
        path, path + ".new", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
    if (why.empty()) return true;
    if (!PromotionPicture::cacheWriteReported)
        Log::Error("Promotion picture: cannot write to the cache: " + why + "; pictures are shown without being cached",
                   Log::Channel::Diagnostic);
    PromotionPicture::cacheWriteReported = true;
    return false;
}

void Download(const WeakRef<Object>& owner, const std::string& folder, const std::string& path, const std::string& url,
              size_t budget, PromotionPicture::Loaded loaded) {
    WebRequest::GetTexture(
        url, owner, budget,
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
        Log::Error("Promotion picture: the app id \"" + id + "\" is not a plain file name; nothing is fetched",
                   Log::Channel::Diagnostic);
        return;
    }
    const std::string path = FilePath(dataPath, folder, id);
    Log::Info("file Path :" + path);
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found)
        Download(owner, dataPath + folder, path, url, DecodedBudget(folder), std::move(loaded));
    else if (type == std::filesystem::file_type::regular)
        ReadCached(owner, path, DecodedBudget(folder), std::move(loaded));
    else
        SetAside(path, "is not a regular file");
}

}  // namespace game
