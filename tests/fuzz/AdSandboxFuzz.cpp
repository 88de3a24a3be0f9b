// The ads sandbox file as a player or a tester may leave it: refused with a reason, or a script whose
// every entry is within the bounds the stand-ins rely on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/ads/AdSandbox.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool InBounds(float seconds) { return seconds >= 0.0f && seconds <= desktop::AdSandbox::kMaxSeconds; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::string why;
    const auto script = desktop::AdSandbox::Parse(fuzz::Text(data, size), why);
    if (!script) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    for (const auto& slot : *script)
        for (const desktop::AdSandbox::Entry& entry : slot)
            FUZZ_CHECK(InBounds(entry.loadDelay) && InBounds(entry.countdown));
    return 0;
}
