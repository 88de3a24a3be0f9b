#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One promoted app of the publisher, as authored in the promotion catalogue. Its `id` names the app's
// cached picture files, so only ids that are a plain file name (IsSafeId) are ever accepted.
struct AppPromotionData {
    std::string id;
    std::string name;  // shown under the picture; also the suffix of the analytics events
    std::string package;  // the app's package identifier on the device
    std::string image;  // URL of the small icon (the button)
    std::string fullImage;  // URL of the large picture (the panel)
    std::string link;  // opened when the app is clicked
    int32_t score = 0;  // weight in the random choice; 0 or less: never chosen first

    AppPromotionData() = default;
    AppPromotionData(std::string id, std::string name, std::string package, std::string image, std::string fullImage,
                     std::string link, int32_t score);

    // "SHOW_" and "CLICK_" followed by the name with every space replaced by "_".
    std::string ShowEvent() const;
    std::string ClickEvent() const;

    // Letters, digits, '.', '_' and '-' only, and neither "." nor "..": a name that stays inside its
    // cache folder.
    static bool IsSafeId(std::string_view id);
};

}  // namespace game
