#pragma once
#include <chrono>

#include "game/config/cloud/LastFetchStatus.h"

namespace game {

namespace cloud {

// What the remote configuration knows about its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // When the last successful fetch finished; the epoch when none has.
    std::chrono::system_clock::time_point fetchTime{};
};

}  // namespace cloud

}  // namespace game
