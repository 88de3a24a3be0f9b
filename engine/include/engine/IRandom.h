#pragma once

namespace GameBrixoCore {

// A uniform integer source: Next(min, max) is in [min, max).
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual int Next(int minValue, int maxValue) = 0;
};

}  // namespace GameBrixoCore
