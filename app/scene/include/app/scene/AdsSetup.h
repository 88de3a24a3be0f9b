#pragma once

namespace app {

// Gives the running game its two ad networks: the ad policy asks the first network (Admobs) first
// and the second (VexaAdvertisement, placed here on a kept object) as its fallback. Once per app run:
// later calls change nothing. The loading screen calls it, so a scene opened without it has no ads.
class AdsSetup {
public:
    static void Install();
};

}  // namespace app
