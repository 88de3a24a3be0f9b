#include "app/autoplay/AutoplayLogCheck.h"

#include <array>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "platform/services/Log.h"

namespace app {

namespace {

// The ads' own notes, written at error level by design, that say nothing is wrong: the ad policy asks
// for the banner or refuses an interstitial because the last one is too recent; the second network
// starts and loads its placements; the first network reloads a format after a failed load.
constexpr std::array<std::string_view, 9> kAllowedErrors = {
    "Show Banner",
    "Not enough time",
    "Init Ads",
    "Init Completed",
    "Load Completed: Interstitial_Android",
    "Load Completed: Rewarded_Android",
    "Reload Banner",
    "Reload Inter",
    "Reload Video",
};

}  // namespace

class AutoplayLogCheck::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    int unexpected() {
        std::lock_guard lock(mutex_);
        return unexpected_;
    }
    std::string first() {
        std::lock_guard lock(mutex_);
        return first_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view text(msg.payload.data(), msg.payload.size());
        if (msg.level < spdlog::level::err || Allowed(text)) return;
        if (unexpected_++ == 0) first_ = text;
    }
    void flush_() override {}

private:
    int unexpected_ = 0;  // guarded by base_sink's mutex_
    std::string first_;
};

AutoplayLogCheck::AutoplayLogCheck() : sink_(std::make_shared<Sink>()) {
    sink_->set_level(spdlog::level::err);
    platform::Log::AddSink(sink_);
}

AutoplayLogCheck::~AutoplayLogCheck() { platform::Log::RemoveSink(sink_); }

bool AutoplayLogCheck::Allowed(std::string_view errorLine) {
    for (std::string_view allowed : kAllowedErrors)
        if (errorLine == allowed) return true;
    return false;
}

int AutoplayLogCheck::unexpectedErrors() const { return sink_->unexpected(); }

std::string AutoplayLogCheck::firstUnexpected() const { return sink_->first(); }

}  // namespace app
