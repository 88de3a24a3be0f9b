#pragma once
#include <cstdint>
#include <string>

namespace game {

namespace notify {

// One local notification as the game hands it to the notification facility: what it shows, when, and
// how it draws attention. The game fills in the delay; the facility stamps the times when it schedules
// it, in seconds since the epoch (wall-clock time: a reminder is due hours later, also across restarts).
struct Reminder {
    int32_t id = 0;
    int64_t scheduledAt = 0;  // seconds since the epoch
    int64_t dueAt = 0;  // seconds since the epoch
    int32_t delayHours = 0;  // as requested: dueAt is this many hours after scheduledAt
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    std::string smallIcon;  // a named icon of the facility
    float smallIconColour[4] = {0, 0, 0, 1};  // red, green, blue, alpha
    std::string largeIcon;  // a named resource of the app

    bool operator==(const Reminder&) const = default;
};

}  // namespace notify

}  // namespace game
