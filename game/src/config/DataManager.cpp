/*
 * Reads and writes the game's settings in Prefs, each with the default used until a value is
 * stored. Nothing is cached, so a change counts from the next read.
 */
#include "game/config/DataManager.h"

#include <string>

#include "game/config/GameEnums.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

float DataManager::DelayAd() { return Prefs::GetFloat(GameEnums::DELAY_AD, 0.5f); }
void DataManager::SetDelayAd(float value) { Prefs::SetFloat(GameEnums::DELAY_AD, value); }

// In seconds of game time: AdsManager::CheckInterstitial compares it with the time since the last
// interstitial request.
float DataManager::DelayFullBanner() { return Prefs::GetFloat(GameEnums::DELAY_FULLBANNER, 60.0f); }
void DataManager::SetDelayFullBanner(float value) { Prefs::SetFloat(GameEnums::DELAY_FULLBANNER, value); }

// Off by default: ordinary interstitials are refused until a nonzero value is stored.
int32_t DataManager::ShowAd() { return Prefs::GetInt("ShowAd", 0); }
void DataManager::SetShowAd(int32_t value) { Prefs::SetInt("ShowAd", value); }

// On by default, unlike ShowAd and the two cross settings.
int32_t DataManager::ShowItem() { return Prefs::GetInt("ShowItem", 1); }
void DataManager::SetShowItem(int32_t value) {
    Log::Info("Set Value: " + std::to_string(value));
    Prefs::SetInt("ShowItem", value);
}

int32_t DataManager::ShowCross() { return Prefs::GetInt(GameEnums::SHOW_CROSS, 0); }
void DataManager::SetShowCross(int32_t value) { Prefs::SetInt(GameEnums::SHOW_CROSS, value); }

int32_t DataManager::ShowCrossIngame() { return Prefs::GetInt(GameEnums::SHOW_CROSS_INGAME, 0); }
void DataManager::SetShowCrossIngame(int32_t value) { Prefs::SetInt(GameEnums::SHOW_CROSS_INGAME, value); }

int32_t DataManager::TimeNoti() { return Prefs::GetInt(GameEnums::TIME_NOTI, 24); }
void DataManager::SetTimeNoti(int32_t value) { Prefs::SetInt(GameEnums::TIME_NOTI, value); }

// Present but not an integer is damage, not a store that was never converted: it reads as converted,
// because converting again would overwrite the saved board with the old cell keys.
int32_t DataManager::ConvertData() { return Prefs::HasKey("ConvertData") ? Prefs::GetInt("ConvertData", 1) : 0; }
// Storing 0 reads the same as a store that was never converted, so a finished conversion must
// store another value.
void DataManager::SetConvertData(int32_t value) { Prefs::SetInt("ConvertData", value); }

}  // namespace game
