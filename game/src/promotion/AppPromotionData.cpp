/*
 * Holds the record of one promoted app, builds the event names logged when it is shown or clicked,
 * and decides whether an id can serve as a file name.
 */
#include "game/promotion/AppPromotionData.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// The name comes by value, so the replacement edits a copy: "Two Words" with "SHOW_" gives
// "SHOW_Two_Words".
std::string EventName(std::string_view prefix, std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return std::string(prefix) + name;
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

AppPromotionData::AppPromotionData(std::string appId, std::string appName, std::string appPackage, std::string appImage,
                                   std::string appFullImage, std::string appLink, int32_t appScore)
    : id(std::move(appId)),
      name(std::move(appName)),
      package(std::move(appPackage)),
      image(std::move(appImage)),
      fullImage(std::move(appFullImage)),
      link(std::move(appLink)),
      score(appScore) {}

std::string AppPromotionData::ShowEvent() const { return EventName("SHOW_", name); }

std::string AppPromotionData::ClickEvent() const { return EventName("CLICK_", name); }

// The empty id needs its own test because all_of is true for an empty range, and the dot names
// because their characters are allowed.
bool AppPromotionData::IsSafeId(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    return std::all_of(id.begin(), id.end(), IsIdCharacter);
}

}  // namespace game
