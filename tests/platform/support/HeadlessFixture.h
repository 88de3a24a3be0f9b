#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"

namespace platform::test {

// The start of most runtime and game tests: a clean runtime (Runtime::Reset puts every service and the
// game's class-level state back to how the program starts) with a headless backend, and the same clean
// runtime afterwards.
class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
    }

    std::unique_ptr<HeadlessBackend> backend;
};

}  // namespace platform::test
