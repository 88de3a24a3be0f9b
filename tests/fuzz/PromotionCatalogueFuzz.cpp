// The promotion catalogue from the network or the data folder: every app it yields has an id that is
// safe as a cache file name, since the picture caches are named after it.
#include <cstddef>
#include <cstdint>

#include "game/promotion/AppPromotionData.h"
#include "game/promotion/PromotionCatalogue.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const auto apps = PromotionCatalogue::Parse(fuzz::Text(data, size), "fuzz input");
    if (!apps) return 0;
    for (const AppPromotionData& app : *apps) {
        FUZZ_CHECK(AppPromotionData::IsSafeId(app.id));
        (void)app.ShowEvent();
        (void)app.ClickEvent();
    }
    return 0;
}
