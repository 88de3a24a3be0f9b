#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/art/SpriteFactory.h"
#include "game/promotion/GetAppPromotion.h"
#include "platform/prefs/Prefs.h"

namespace app {

// A catalogue of one app, "Sample App One", whose pictures are PNG files in `dataDir`, and the start-up's
// remote configuration read from a document there that sets ShowCross to 1, so its button shows.
inline void OneAppCatalogue(const std::filesystem::path& dataDir) {
    const auto write = [&dataDir](const std::string& file, int side) {
        EXPECT_EQ(SpriteFactory::AppIcon(side).texture()->SavePng((dataDir / file).string()), "");
        return "file://" + (dataDir / file).string();
    };
    game::GetAppPromotion::Instance()->listAppData = {
        game::AppPromotionData("sample.one", "Sample App One", "com.example.one", write("icon.png", 96),
                               write("full.png", 500), "https://example.com/one", 1)};
    std::ofstream(dataDir / "remote.json") << R"({"ShowCross": 1})";
    platform::Prefs::SetString("remote_config_url", "file://" + (dataDir / "remote.json").string());
}

}  // namespace app
