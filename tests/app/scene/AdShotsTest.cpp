// The ads of the desktop stand-ins as a player sees them, in the day and the night theme: the game
// screen with its banner, an interstitial and a rewarded video half-way through its countdown. Each
// picture is written to <build>/artifacts/shots to be looked at, and a few pixels prove what it shows.
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/AdsSetup.h"
#include "desktop/ads/AdBannerStrip.h"
#include "desktop/ads/AdOverlay.h"
#include "game/ads/AdsManager.h"
#include "game/config/DataManager.h"
#include "tests/app/scene/ScenePixels.h"
#include "tests/app/scene/ShotsFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

class AdShotsTest : public ShotsFixture {
protected:
    // A new app on an empty data folder in the theme, playing, with its ads loaded and the banner up.
    void PlayWithAds(bool night) {
        FreshApp(night);
        DataManager::SetShowAd(1);
        AdsSetup::Install();
        Open();
        Play();
        backend->AdvanceSeconds(5.0f);
        ASSERT_TRUE(Kept(desktop::AdBannerStrip::kObjectName) != nullptr &&
                    Kept(desktop::AdBannerStrip::kObjectName)->activeInHierarchy());
    }
    static SceneObject* Kept(const char* name) { return SceneManager::DontDestroyOnLoadScene().Find(name); }
    static Vector2 Where(SceneObject* o) { return o != nullptr ? Vector2(o->position()) : Vector2(); }
    uint32_t Pixel(Vector2 world) { return ScenePixels::At(*backend, world); }
    static bool Near(uint32_t actual, uint32_t expected, int tolerance) {
        return ScenePixels::Near(actual, expected, tolerance);
    }

public:
    // The screens; each returns the colour at a spot where the theme shows, or the same colour in both
    // themes where the ad covers the game.
    uint32_t Banner(bool) {
        const Vector2 strip = Where(Kept(desktop::AdBannerStrip::kObjectName));
        EXPECT_TRUE(Near(Pixel(strip + Vector2(300.0f, 30.0f)), 0xf8f9fbffu, 4))
            << std::hex << Pixel(strip + Vector2(300.0f, 30.0f));
        const Vector2 badge =
            Where(Kept(desktop::AdBannerStrip::kObjectName)->Find("Badge")) + Vector2(-22.0f, 8.0f);  // beside its "Ad"
        EXPECT_TRUE(Near(Pixel(badge), 0xf2c230ffu, 8)) << std::hex << Pixel(badge);
        return Pixel(strip + Vector2(300.0f, 70.0f));  // the game just above the strip
    }
    uint32_t Interstitial(bool) {
        AdsManager::Instance()->ForceShowInterstitial();
        backend->AdvanceFrame();
        SceneObject* ad = Kept(desktop::AdOverlay::kObjectName);
        EXPECT_TRUE(ad != nullptr && ad->activeInHierarchy());
        EXPECT_TRUE(Near(Pixel(Vector2(-340.0f, -600.0f)), 0x0e1220ffu, 2))
            << std::hex << Pixel(Vector2(-340.0f, -600.0f));
        const Vector2 close = Where(ad != nullptr ? ad->Find(desktop::AdOverlay::kCloseName) : nullptr);
        EXPECT_FALSE(Near(Pixel(close + Vector2(-60.0f, 0.0f)), 0x0e1220ffu, 12))
            << std::hex << Pixel(close + Vector2(-60.0f, 0.0f));
        return Pixel(Vector2(-340.0f, -600.0f));
    }
    uint32_t Rewarded(bool) {
        AdsManager::Instance()->ShowRewardGoogleAdFirst([](VideoResult) {});
        backend->AdvanceFrame();
        backend->AdvanceSeconds(2.5f);
        SceneObject* ad = Kept(desktop::AdOverlay::kObjectName);
        EXPECT_TRUE(ad != nullptr && ad->activeInHierarchy());
        const desktop::AdOverlay* overlay = ad != nullptr ? ad->GetComponent<desktop::AdOverlay>() : nullptr;
        EXPECT_TRUE(overlay != nullptr && overlay->rewarded() && !overlay->rewardEarned());
        const Vector2 bar = Where(ad != nullptr ? ad->Find("Content/Progress") : nullptr);
        const uint32_t filled = Pixel(bar + Vector2(-200.0f, 0.0f)), left = Pixel(bar + Vector2(200.0f, 0.0f));
        EXPECT_TRUE(Near(filled, 0x3d7beaffu, 8)) << std::hex << filled;  // the first network's blue
        EXPECT_FALSE(Near(left, filled, 40)) << std::hex << left;
        return Pixel(Vector2(-340.0f, -600.0f));
    }
};

TEST_F(AdShotsTest, TheBannerAndBothFullScreenAdsInDayAndNight) {
    const struct {
        const char* name;
        uint32_t (AdShotsTest::*show)(bool night);
        bool themed;  // the game shows around the ad
    } screens[] = {{"ad-banner", &AdShotsTest::Banner, true},
                   {"ad-interstitial", &AdShotsTest::Interstitial, false},
                   {"ad-rewarded", &AdShotsTest::Rewarded, false}};
    std::filesystem::create_directories(ShotsFolder());
    for (const auto& screen : screens) {
        uint32_t seen[2] = {};
        for (const bool night : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (night ? " night" : " day"));
            PlayWithAds(night);
            seen[night] = (this->*screen.show)(night);
            const std::filesystem::path png =
                ShotsFolder() / (std::string(screen.name) + (night ? "-night.png" : "-day.png"));
            EXPECT_TRUE(backend->WritePng(png.string()));
            std::cout << "shot: " << png.string() << "\n";
        }
        EXPECT_EQ(Near(seen[0], seen[1], 20), !screen.themed)
            << screen.name << std::hex << " day " << seen[0] << ", night " << seen[1];
    }
}

}  // namespace

}  // namespace app
