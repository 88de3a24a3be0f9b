#pragma once
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "engine/IRandom.h"

// A random source that plays back a script: each draw must be asked for with the scripted range, and
// returns the scripted value. A draw beyond the script, or with another range, fails the test.
class ScriptedRandom final : public GameBrixoCore::IRandom {
public:
    struct Draw {
        int min, max, value;
    };

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<Draw> script) : script_(std::move(script)) {}

    void Add(int min, int max, int value) { script_.push_back({min, max, value}); }

    int Next(int minValue, int maxValue) override {
        if (next_ >= script_.size()) {
            ADD_FAILURE() << "unscripted draw " << next_ << ": Next(" << minValue << ", " << maxValue << ")";
            ++next_;
            return minValue;
        }
        const Draw& d = script_[next_];
        EXPECT_EQ(minValue, d.min) << "lower bound of draw " << next_;
        EXPECT_EQ(maxValue, d.max) << "upper bound of draw " << next_;
        ++next_;
        return d.value;
    }

    size_t Used() const { return next_; }
    bool Finished() const { return next_ == script_.size(); }

private:
    std::vector<Draw> script_;
    size_t next_ = 0;
};
