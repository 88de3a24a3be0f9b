#include "desktop/notify/DesktopNotifier.h"

#include "platform/services/Application.h"
#include "platform/services/ChildProcess.h"

namespace desktop {

using namespace game;
using namespace game::notify;

// The desktop's icon theme holds the game's icon under the app's identifier: that is "app_icon" here.
std::vector<std::string> DesktopNotifier::CommandFor(const Reminder& reminder) {
    std::vector<std::string> command = {program, "--app-name=Quellix Mordu",
                                        std::string("--icon=") + platform::Application::identifier};
    if (reminder.sound) command.push_back("--hint=string:sound-name:message-new-instant");
    command.insert(command.end(), {"--", reminder.title, reminder.message});
    return command;
}

std::string DesktopNotifier::Show(const Reminder& reminder) {
    return platform::ChildProcess::StartDetached(CommandFor(reminder));
}

}  // namespace desktop
