#pragma once
#include <string>

#include "game/ads/sdk/VexaTypes.h"

namespace game {

// Hears what happens to a VexaSdk::Show of a placement: it fails, or it starts, may be clicked, and
// completes in one of the completion states.
class VexaShowListener {
public:
    virtual ~VexaShowListener() = default;

    virtual void OnShowFailure(const std::string& placementId, VexaShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, VexaShowCompletionState state) = 0;
};

}  // namespace game
