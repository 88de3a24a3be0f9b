#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/common/PersistentSingleton.h"
#include "game/promotion/AppPromotionData.h"

namespace game {

// The promotion catalogue of the app, one list kept across scene loads. The button and the panel read
// it by position, and their rotation reorders it (the entry on display moves to the end).
//
// LoadCatalogue fills the list from the catalogue's first source that gives a readable document (see
// PromotionCatalogue): the URL setting, fetched with a time-out of kFetchTimeoutMs, then the data
// folder's file, then the shipped document. The loading screen starts it and waits while IsLoading(),
// so the list is in place before the game scene's promotion components build their weights.
class GetAppPromotion : public PersistentSingleton<GetAppPromotion> {
public:
    static constexpr long kFetchTimeoutMs = 4000;

    std::vector<AppPromotionData> listAppData;

    void LoadCatalogue();
    // Whether a catalogue is being fetched (false when there is no catalogue component at all).
    static bool IsLoading();

private:
    void LoadLocal();
    bool Take(std::string_view text, std::string_view source);

    bool loading_ = false;
};

}  // namespace game
