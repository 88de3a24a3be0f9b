#pragma once

namespace game {

// The first ad network's adapter for mediating the second network's ads through it. It only needs to
// be initialised once the second network's own SDK has been started.
class MediationAdapter {
public:
    virtual ~MediationAdapter() = default;

    virtual void Initialize() = 0;
};

}  // namespace game
