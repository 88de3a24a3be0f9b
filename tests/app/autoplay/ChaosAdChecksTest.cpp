#include <cstdint>

#include <gtest/gtest.h>

#include "app/autoplay/ChaosChecks.h"
#include "desktop/ads/AdOverlay.h"
#include "game/ads/AdsManager.h"
#include "game/ads/VexaAdvertisement.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

namespace {

using game::AdsManager;
using game::VexaAdvertisement;

class ChaosAdChecksTest : public game::GameSceneFixture {
protected:
    void Frame() {
        backend->AdvanceFrame();
        checks.AfterFrame(frame++);
    }

    ChaosChecks checks;
    int64_t frame = 0;
};

// An interstitial asked for while a network says it has one ready must put an ad on the screen; one
// that a press closes in the very frame it opens did show, though no frame ever ends with it open.
TEST_F(ChaosAdChecksTest, AnAdAskedForWhileOneIsReadyMustOpenIfOnlyForAFrame) {
    enum class Ad : uint8_t { kNone, kClosedInItsFrame, kStaysOpen };
    const struct {
        const char* name;
        Ad ad;
        bool fault;
    } cases[] = {{"no ad opens", Ad::kNone, true},
                 {"an ad opens and a press closes it in the same frame", Ad::kClosedInItsFrame, false},
                 {"an ad opens and stays", Ad::kStaysOpen, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EndApp();
        StartApp();
        Open();
        checks = ChaosChecks();
        VexaAdvertisement* vexa = SceneObject::Create("Vexa")->AddComponent<VexaAdvertisement>();
        vexa->isInterstitialReady = true;
        AdsManager* ads = AdsManager::Instance();
        Frame();
        Frame();
        ads->ForceShowInterstitial();  // no network to hand it to: nothing opens
        desktop::AdOverlay* overlay =
            k.ad == Ad::kNone ? nullptr : desktop::AdOverlay::Open({"Vexa", false, 0.0f}, {}, {});
        if (k.ad == Ad::kClosedInItsFrame) {  // a tap on its close control, in the frame to come
            const Vector2 close =
                static_cast<Vector2>(overlay->gameObject()->Find(desktop::AdOverlay::kCloseName)->position());
            backend->PointerDown(close);
            backend->PointerUp(close);
        }
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(checks.failed("ad-shows"), k.fault);
        EXPECT_EQ(desktop::AdOverlay::openedCount() > 0, k.ad != Ad::kNone);
    }
}

}  // namespace

}  // namespace app
