#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promotion/AppPromotionData.h"

namespace game {

// The promotion catalogue as a document: a JSON object whose "apps" array holds one object per
// promoted app, with the string fields "id", "name", "package", "image", "fullImage" and "link" and the
// integer "score":
//     {"apps": [{"id": "sample.one", "name": "Sample App One", "package": "com.example.one",
//                "image": "https://example.com/one-icon.png", "fullImage": "https://example.com/one.png",
//                "link": "market://details?id=com.example.one", "score": 3}]}
// It comes from the URL in the setting kUrlPreference (https, http or file), else from kFileName in
// the data folder, else the one shipped with the game (kShipped, empty).
class PromotionCatalogue {
public:
    static constexpr const char* kUrlPreference = "promotion_catalogue_url";
    static constexpr const char* kFileName = "promotion-catalogue.json";
    static constexpr std::string_view kShipped = R"({"apps": []})";
    static constexpr size_t kMaxBytes = size_t{1024} * 1024;
    static constexpr int kMaxDepth = 8;  // the object is the first level, an app's fields the third

    // The apps of a document, in its order. An entry with a missing field, a field of the wrong type or
    // an id that is not a plain file name is skipped with an error line; a document that is not JSON,
    // not of this form, over kMaxBytes or nested deeper than kMaxDepth is refused as a whole (empty,
    // with one error line). `source` names the document in those lines.
    static std::optional<std::vector<AppPromotionData>> Parse(std::string_view text, std::string_view source);
};

}  // namespace game
