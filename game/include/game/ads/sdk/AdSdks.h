#pragma once
#include "game/ads/sdk/MediationAdapter.h"
#include "game/ads/sdk/MobileAds.h"
#include "game/ads/sdk/VexaSdk.h"

// Where the ad network clients get their SDKs: the desktop stand-ins (DesktopMobileAds,
// DesktopMediationAdapter, DesktopVexaSdk, sharing one AdSandbox read from the data folder) unless
// other implementations have been installed, as a device binding or a test's recorder would be.
// The stand-ins are made on first use. Runtime::Reset uninstalls what was installed and drops the
// stand-ins, so the next start reads its sandbox file afresh. Main thread only.
class AdSdks {
public:
    // Not owned; a null member leaves that SDK's stand-in in place.
    struct Bindings {
        MobileAds* mobileAds = nullptr;
        MediationAdapter* mediation = nullptr;
        VexaSdk* vexa = nullptr;
    };
    static void Install(const Bindings& bindings);

    static MobileAds& Mobile();
    static MediationAdapter& Mediation();
    static VexaSdk& Vexa();
};
