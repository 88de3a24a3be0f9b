#include "game/promotion/AppPromotionData.h"

#include <algorithm>
#include <utility>

namespace {

std::string EventName(std::string_view prefix, std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return std::string(prefix) + name;
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

AppPromotionData::AppPromotionData(std::string id, std::string name, std::string package, std::string image,
                                   std::string fullImage, std::string link, int32_t score)
    : id(std::move(id)),
      name(std::move(name)),
      package(std::move(package)),
      image(std::move(image)),
      fullImage(std::move(fullImage)),
      link(std::move(link)),
      score(score) {}

std::string AppPromotionData::ShowEvent() const { return EventName("SHOW_", name); }

std::string AppPromotionData::ClickEvent() const { return EventName("CLICK_", name); }

bool AppPromotionData::IsSafeId(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    return std::all_of(id.begin(), id.end(), IsIdCharacter);
}
