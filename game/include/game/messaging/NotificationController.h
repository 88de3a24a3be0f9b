#pragma once
#include <cstdint>

namespace game {

// Schedules the reminder notifications through the notification facility (notify::NotificationSdk).
class NotificationController {
public:
    static constexpr const char* kTitle = "Quellix Mordu";

    // One reminder with text `id` of MessageManager::message() (0 to 7), due `timeDelay` hours from now,
    // under a fresh random notification id; an id outside the table schedules nothing (logged).
    static void SendMessage(int32_t id, int32_t timeDelay);
};

}  // namespace game
