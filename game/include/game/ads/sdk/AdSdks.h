#pragma once
#include <memory>

#include "game/ads/sdk/MediationAdapter.h"
#include "game/ads/sdk/MobileAds.h"
#include "game/ads/sdk/VexaSdk.h"

namespace game {

// Where the ad network clients get their SDKs: the defaults of the bindings library the program links
// (on the desktop, its stand-ins, which share one sandbox file read from the data folder) unless other
// implementations have been installed, as a test's recorder would be. The defaults are made together
// on first use. Runtime::Reset uninstalls what was installed and drops the defaults, so the next start
// makes them afresh (the desktop's read their sandbox file again). Main thread only.
class AdSdks {
public:
    // Not owned; a null member leaves that SDK's default in place.
    struct Bindings {
        MobileAds* mobileAds = nullptr;
        MediationAdapter* mediation = nullptr;
        VexaSdk* vexa = nullptr;
    };
    static void Install(const Bindings& bindings);

    // The three default SDKs, owned as one: they may share state, as the desktop's share their sandbox.
    class Defaults {
    public:
        virtual ~Defaults() = default;
        virtual MobileAds& Mobile() = 0;
        virtual MediationAdapter& Mediation() = 0;
        virtual VexaSdk& Vexa() = 0;
    };
    // Defined by the bindings library the program links, not by the game: the one seam of a port.
    static std::unique_ptr<Defaults> MakeDefaults();

    static MobileAds& Mobile();
    static MediationAdapter& Mediation();
    static VexaSdk& Vexa();
};

}  // namespace game
