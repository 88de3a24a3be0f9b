#pragma once

namespace game {

namespace cloud {

// How the most recent remote-configuration fetch ended. Pending: none has finished yet.
enum class LastFetchStatus {
    Success = 0,
    Failure = 1,
    Pending = 2,
};

}  // namespace cloud

}  // namespace game
