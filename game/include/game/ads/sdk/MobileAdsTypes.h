#pragma once
#include <string>
#include <vector>

namespace game {

// The small value types of the first ad network's SDK (MobileAds and its ad objects).

// Whether ad requests are to be treated as coming from a child-directed app.
enum class TagForChildDirectedTreatment {
    Unspecified,
    False,
    True,
};

// What the SDK applies to every ad request of the app.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    // Devices that are always served test ads ("SIMULATOR" stands for the emulators).
    std::vector<std::string> testDeviceIds;
};

// What MobileAds::Initialize reports once the SDK has started. The game does not read it.
struct InitializationStatus {};

// One ad request: the keywords that target it.
struct AdRequest {
    std::vector<std::string> keywords;

    AdRequest& AddKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
};

// Where a banner view sits on the screen.
enum class AdPosition {
    Top,
    Bottom,
};

// Why an ad did not load or could not be shown.
struct AdError {
    int code = 0;
    std::string message;
};

// What a rewarded ad grants when it has been watched.
struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace game
