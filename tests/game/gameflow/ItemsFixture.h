#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/ItemBarBuilder.h"
#include "game/ads/AdsManager.h"
#include "game/gameflow/ItemController.h"
#include "game/gameflow/ItemInit.h"
#include "game/messaging/ConfirmPopup.h"
#include "tests/game/ads/FakeNetwork.h"
#include "tests/game/gameflow/GameSceneFixture.h"

namespace game {

// The real game scene with its item bar, a rewarded-video network whose videos end as the test says,
// and what a player sees of the bar and of the confirmation popup.
class ItemsFixture : public GameSceneFixture {
protected:
    // A new installation: the app on an empty data folder.
    void FreshApp() {
        EndApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
    }
    // Opens the scene on the saved game and adds the network (ready, videos watched to the end).
    void OpenWithVideos(int boardSize = 10) {
        Open(boardSize);
        auto owned = std::make_unique<FakeNetwork>("ads", journal);
        network = owned.get();
        network->rewardedReady = true;
        AdsManager::Instance()->AddNetwork(std::move(owned));
    }

    static std::string PathOf(int item) { return std::string("ItemBar/") + app::ItemBarBuilder::kNames[item]; }
    ItemInit* Button(int item) const {
        platform::SceneObject* o = platform::SceneManager::GetActiveScene().Find(PathOf(item));
        return o != nullptr ? o->GetComponent<ItemInit>() : nullptr;
    }
    platform::SceneObject* Bar() const { return driver->itemController->gameObject(); }

    // What a button shows.
    struct Look {
        std::string count;
        bool video = false, used = false, pressable = false;
        bool operator==(const Look&) const = default;
    };
    Look LookOf(int item) const {
        const ItemInit* b = Button(item);
        return {b->txNumber->text, b->ImVideo->gameObject()->activeSelf(), b->imageUsed->activeSelf(),
                b->buttonItem->interactable};
    }
    static inline const Look kOffered{"1", false, false, true};

    // The stored count of uses left, or nullopt when none is stored.
    static std::optional<int> Stored(int item) {
        const std::string key = "ItemNumber_" + std::to_string(item);
        if (!platform::Prefs::HasKey(key)) return std::nullopt;
        return platform::Prefs::GetInt(key);
    }
    static void Store(int item, int count) { platform::Prefs::SetInt("ItemNumber_" + std::to_string(item), count); }

    // The confirmation popup as it is on screen.
    struct Popup {
        std::string title, message, yes, no;
        bool noShown = false, closeShown = false;
    };
    static std::optional<Popup> PopupShown() {
        auto* popup = dynamic_cast<ConfirmPopup*>(BasePopup::CurrentPopup());
        if (popup == nullptr || !popup->gameObject()->activeInHierarchy()) return std::nullopt;
        return Popup{popup->textTitle->text,
                     popup->textMessage->text,
                     popup->textYes->text,
                     popup->textNo->text,
                     popup->buttonNo->gameObject()->activeInHierarchy(),
                     popup->buttonClose->gameObject()->activeInHierarchy()};
    }
    // A tap on the popup's first (yes) or second (no) button, once a frame has shown it.
    void Answer(bool yes) {
        backend->AdvanceFrame();
        auto* popup = dynamic_cast<ConfirmPopup*>(BasePopup::CurrentPopup());
        ASSERT_NE(popup, nullptr);
        platform::Button* button = yes ? popup->buttonYes.get() : popup->buttonNo.get();
        ASSERT_TRUE(button != nullptr && button->gameObject()->activeInHierarchy());
        backend->Tap(static_cast<platform::Vector2>(button->gameObject()->position()));
    }
    bool VideoAskedFor() const {
        for (const std::string& entry : journal)
            if (entry == "ads:ShowRewarded") return true;
        return false;
    }

    std::vector<std::string> journal;
    FakeNetwork* network = nullptr;
};

}  // namespace game
