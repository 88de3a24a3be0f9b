#include "game/shell/QuitController.h"

#include "platform/input/Input.h"
#include "platform/services/Application.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace game {

namespace {
constexpr float kPopSeconds = 0.1f;
constexpr float kHideBackdropSeconds = 0.2f;
}  // namespace

void QuitController::Start() {
    if (!QuitControllerIns) QuitControllerIns = this;
}

void QuitController::AddBackKeyPanel(SceneObject* panel, std::function<void()> close) {
    backKeyPanels_.push_back({panel, std::move(close)});
}

bool QuitController::BackKeyClosedPanel() {
    for (const BackKeyPanel& entry : backKeyPanels_) {
        SceneObject* panel = entry.panel.get();
        if (panel == nullptr || !panel->activeInHierarchy()) continue;
        if (entry.close) {
            entry.close();
        } else {
            panel->SetActive(false);
        }
        return true;
    }
    return false;
}

void QuitController::exitGame() {
    Image* backdrop = ExitPanelColor.get();
    const bool back = Input::GetKeyDown(KeyCode::Escape) && !BackKeyClosedPanel();
    if (back && exitGameColor == 0) {
        if (SceneObject* panel = ExitPanel.get()) Tween::Scale(panel, 1.0f, kPopSeconds);
        exitGameColor = 1;
        if (backdrop != nullptr) backdrop->gameObject()->SetActive(true);
    }
    if (backdrop == nullptr) return;  // a scene without a backdrop has nothing to fade
    if (exitGameColor == 1) {
        FadeIn(*backdrop);
    } else if (exitGameColor == -1) {
        FadeOut(*backdrop);
    }
}

// The fades keep the backdrop's red, green and blue on the way and leave it black at either end.
void QuitController::FadeIn(Image& backdrop) {
    if (backdrop.color.a + kFadeStep > kBackdropAlpha) {
        backdrop.color = Color(0.0f, 0.0f, 0.0f, kBackdropAlpha);
        exitGameColor = 0;
    } else {
        backdrop.color.a += kFadeStep;
    }
}

void QuitController::FadeOut(Image& backdrop) {
    if (backdrop.color.a - kFadeStep <= 0.0f) {
        backdrop.color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        exitGameColor = 0;
    } else {
        backdrop.color.a -= kFadeStep;
    }
}

void QuitController::OnButtonYesQuit() { Application::Quit(); }

void QuitController::OnButtonNoQuit() {
    if (SceneObject* panel = ExitPanel.get()) Tween::Scale(panel, 0.0f, kPopSeconds);
    exitGameColor = -1;
    StartRoutine(DelayNoQuit());
}

Routine QuitController::DelayNoQuit() {
    co_await WaitForSeconds{kHideBackdropSeconds};
    if (Image* backdrop = ExitPanelColor.get()) backdrop->gameObject()->SetActive(false);
}

}  // namespace game
