#pragma once
#include "game/ads/sdk/MediationAdapter.h"

namespace desktop {

// The mediation adapter on the desktop, where the stand-ins serve both networks' ads directly and
// nothing is mediated: initialising it only says so in the log.
class DesktopMediationAdapter final : public game::MediationAdapter {
public:
    void Initialize() override;
};

}  // namespace desktop
