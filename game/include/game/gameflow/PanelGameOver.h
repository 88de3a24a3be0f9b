#pragma once
#include <cstdint>

#include "game/shell/HomeController.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// The game-over panel: counts the final score up in real time, shows the best score, then offers its
// buttons and, DataManager::DelayAd() seconds of game time later, asks for an interstitial that skips the
// ad policy's frequency gate (the game driver runs that wait, so leaving the panel before it ends does not
// drop the request). Home shows the home panel and its appearance again, with a new game dealt behind it.
class PanelGameOver : public platform::Component {
public:
    platform::WeakRef<HomeController> homeController;
    platform::WeakRef<platform::SceneObject> buttons;  // hidden during the count-up
    platform::WeakRef<platform::Text> textHScore;
    platform::WeakRef<platform::Text> textScore;
    int32_t speedScore = 100;  // points per second of real time
    bool isShowAds = false;  // the end of the count-up has been handled
    int32_t finalScore = 0;  // the score counted up to, as the score keeping reads it
    float targetScore = 0.0f;
    float currentScore = 0.0f;

    void Continue();
    void GoHome();
    void ActiveGame();
    void Cancel();
    void OnClickAds();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowScore(int64_t value);
    static platform::Routine IEShowAd();  // run by the game driver: it holds nothing of the panel
};

}  // namespace game
