/*
 * Fills listAppData, the list the promotion display draws from, with the first source that parses.
 * LoadCatalogue asks the address stored in Prefs when there is one; otherwise, or when that reply
 * fails, LoadLocal tries the file in the data folder and then the text built into the game. Each
 * source goes through Take, which replaces the list only after a successful parse, so a refused
 * source leaves the previous list as it was.
 */
#include "game/promotion/GetAppPromotion.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "game/promotion/PromotionCatalogue.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/WebUrl.h"

using namespace platform;

namespace game {

namespace {

// The data folder's catalogue, when there is one of a readable size. The game only reads this file, so
// whatever stands in its place stays there; only a regular file is opened, so a FIFO never holds the start.
std::optional<std::string> ReadDataFolderFile(const std::string& path) {
    std::error_code error;
    // With an error code, status reports failure instead of throwing; a failure other than "not
    // found" yields a type that is not regular and is refused below.
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return std::nullopt;
    if (type != std::filesystem::file_type::regular) {
        Log::Error("Promotion catalogue " + path + " refused: it is not a regular file", Log::Channel::Diagnostic);
        return std::nullopt;
    }
    // Checking the size before reading turns an oversized file away without loading it into
    // memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > PromotionCatalogue::kMaxBytes) {
        Log::Error("Promotion catalogue " + path + " refused: it cannot be read or is over " +
                       std::to_string(PromotionCatalogue::kMaxBytes) + " bytes",
                   Log::Channel::Diagnostic);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool GetAppPromotion::IsLoading() { return HasInstance() && Instance()->loading_; }

void GetAppPromotion::LoadCatalogue() {
    const std::string url = Prefs::GetString(PromotionCatalogue::kUrlPreference);
    if (url.empty()) {
        LoadLocal();
        return;
    }
    // Set only for the network request, and cleared first thing in its callback; the local sources
    // are read before LoadLocal returns.
    loading_ = true;
    WebRequest::Options options;
    options.timeoutMs = kFetchTimeoutMs;
    options.maxBytes = PromotionCatalogue::kMaxBytes;
    WebRequest::Get(url, options, WeakRef<Object>(this), [this, url](const WebResponse& response) {
        loading_ = false;
        if (!response.ok) Log::Error(WebUrl::ErrorLine(url, response.error), Log::Channel::Diagnostic);
        if (!response.ok || !Take(response.text(), WebUrl::ForDisplay(url))) LoadLocal();
    });
}

void GetAppPromotion::LoadLocal() {
    const std::string path = Application::persistentDataPath() + "/" + PromotionCatalogue::kFileName;
    if (const std::optional<std::string> text = ReadDataFolderFile(path); text && Take(*text, path)) return;
    Take(PromotionCatalogue::kShipped, "shipped with the game");
}

bool GetAppPromotion::Take(std::string_view text, std::string_view source) {
    std::optional<std::vector<AppPromotionData>> apps = PromotionCatalogue::Parse(text, source);
    // An empty list still counts as taken: a document with "apps": [] returns true here, and no
    // further source is tried.
    if (!apps) return false;
    listAppData = std::move(*apps);
    Log::Info("Promotion catalogue: " + std::to_string(listAppData.size()) + " apps from " + std::string(source));
    return true;
}

}  // namespace game
