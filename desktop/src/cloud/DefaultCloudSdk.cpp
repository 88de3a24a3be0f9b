// The cloud SDK of a desktop program: the stand-in.
#include <memory>

#include "desktop/cloud/DesktopCloud.h"
#include "game/config/cloud/CloudSdk.h"

namespace game {

namespace cloud {

std::unique_ptr<CloudSdk> CloudSdk::MakeDefault() { return std::make_unique<desktop::DesktopCloud>(); }

}  // namespace cloud

}  // namespace game
