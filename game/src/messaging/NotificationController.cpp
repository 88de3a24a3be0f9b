/*
 * Turns a text index and a delay in hours into a filled-in reminder and passes it to the
 * notification SDK for scheduling.
 */
#include "game/messaging/NotificationController.h"

#include <limits>

#include "game/messaging/MessageManager.h"
#include "game/messaging/notify/NotificationSdk.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace game {

void NotificationController::SendMessage(int32_t id, int32_t timeDelay) {
    // Must come before the lookup below: cast to size_t, an id of -1 would become a huge index.
    if (id < 0 || id >= MessageManager::kCount) {
        platform::Log::Error("Notification: no reminder text " + std::to_string(id));
        return;
    }
    notify::Reminder reminder;
    // Drawn at random rather than taken from the text index, so reminders with the same text
    // normally get different ids.
    reminder.id = platform::Random::Range(0, std::numeric_limits<int32_t>::max());
    reminder.delayHours = timeDelay;
    reminder.title = kTitle;
    reminder.message = MessageManager::message()[size_t(id)];
    reminder.ticker = "Ticker";
    reminder.smallIcon = "star";
    reminder.smallIconColour[0] = 0.0f;
    reminder.smallIconColour[1] = 0.5f;
    reminder.smallIconColour[2] = 0.0f;
    reminder.smallIconColour[3] = 1.0f;
    reminder.largeIcon = "app_icon";
    notify::NotificationSdk::Instance().ScheduleNotification(reminder);
}

}  // namespace game
