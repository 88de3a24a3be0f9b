/*
 * Checks the game's stored settings against the preference store beneath them. Each row of the
 * table becomes a Setting whose accessors go through DataManager, while its key and type let a
 * test reach Prefs directly, so that one path can be checked against the other. The parameterised
 * fixture closes Prefs around each test, because the store is shared static state. A separate test
 * covers the log line written by one of the setters.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/config/DataManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LogCapture.h"

using namespace platform;

namespace game {

namespace {

// One setting: its accessors, the store key and type behind it, its default, and a value unlike it.
struct Setting {
    const char* name;
    const char* key;
    bool isFloat;
    float defaultValue;
    float otherValue;
    std::function<float()> get;
    std::function<void(float)> set;
};

// Wraps accessors of either type in float ones, so that one table can hold both. The casts are
// exact for the small integers used here; an integer beyond 2^24 could be rounded on its way
// through float and upset the equality checks.
template <typename T>
Setting Make(const char* name, const char* key, T defaultValue, T otherValue, T (*get)(), void (*set)(T)) {
    return {name,
            key,
            std::is_floating_point_v<T>,
            static_cast<float>(defaultValue),
            static_cast<float>(otherValue),
            [get] { return static_cast<float>(get()); },
            [set](float value) { set(static_cast<T>(value)); }};
}

class DataManagerTest : public ::testing::TestWithParam<Setting> {
protected:
    void SetUp() override { Prefs::Close(); }  // a fresh in-memory store
    void TearDown() override { Prefs::Close(); }

    // Reads past DataManager with the call for the setting's type. The fallback of -1 is not a
    // value of any row, so a missing key fails the comparison instead of passing for a default.
    float ReadStore() const {
        const Setting& s = GetParam();
        return s.isFloat ? Prefs::GetFloat(s.key, -1.0f) : static_cast<float>(Prefs::GetInt(s.key, -1));
    }
    void WriteStore(float value) const {
        const Setting& s = GetParam();
        if (s.isFloat)
            Prefs::SetFloat(s.key, value);
        else
            Prefs::SetInt(s.key, static_cast<int32_t>(value));
    }
};

TEST_P(DataManagerTest, DefaultsOnAFreshStoreWithoutWritingIt) {
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
    // A getter that stored its default on first use would pass the check above and fail here.
    EXPECT_FALSE(Prefs::HasKey(GetParam().key));
}

TEST_P(DataManagerTest, SetterWritesItsKeyAndType) {
    GetParam().set(GetParam().otherValue);
    EXPECT_EQ(ReadStore(), GetParam().otherValue);
}

// Nothing is cached: a value put into the store by anyone is what the next read returns.
TEST_P(DataManagerTest, GetterReadsTheStoreAtEveryUse) {
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
    WriteStore(GetParam().otherValue);
    EXPECT_EQ(GetParam().get(), GetParam().otherValue);
    Prefs::DeleteKey(GetParam().key);
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DataManagerTest,
    ::testing::Values(Make<float>("DelayAd", "DELAY_AD", 0.5f, 2.25f, DataManager::DelayAd, DataManager::SetDelayAd),
                      Make<float>("DelayFullBanner", "DELAY_FULLBANNER", 60.0f, 45.5f, DataManager::DelayFullBanner,
                                  DataManager::SetDelayFullBanner),
                      Make<int32_t>("ShowAd", "ShowAd", 0, 1, DataManager::ShowAd, DataManager::SetShowAd),
                      Make<int32_t>("ShowItem", "ShowItem", 1, 0, DataManager::ShowItem, DataManager::SetShowItem),
                      Make<int32_t>("ShowCross", "SHOW_CROSS", 0, 1, DataManager::ShowCross, DataManager::SetShowCross),
                      Make<int32_t>("ShowCrossIngame", "SHOW_CROSS_INGAME", 0, 1, DataManager::ShowCrossIngame,
                                    DataManager::SetShowCrossIngame),
                      Make<int32_t>("TimeNoti", "TIME_NOTI", 24, 6, DataManager::TimeNoti, DataManager::SetTimeNoti),
                      Make<int32_t>("ConvertData", "ConvertData", 0, 1, DataManager::ConvertData,
                                    DataManager::SetConvertData)),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(DataManagerShowItemTest, SetterLogsTheValue) {
    // This test has no fixture, so it closes the store itself at both ends; the 5 written below
    // does not outlive it.
    Prefs::Close();
    LogCapture log;
    DataManager::SetShowItem(5);
    EXPECT_EQ(log.Texts(LogCapture::Level::Info), std::vector<std::string>{"Set Value: 5"});
    EXPECT_EQ(DataManager::ShowItem(), 5);
    EXPECT_EQ(log.Count(LogCapture::Level::Error, ""), 0);
    Prefs::Close();
}

}  // namespace

}  // namespace game
