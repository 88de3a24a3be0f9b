/*
 * Keeps popups in StackPopup so that a new one replaces the one on show. Enabling a popup hides
 * the top one, whose entry stays, and pushes its own; closing pops and hides the top, then shows
 * the nearest one below that still exists. Entries whose popup is gone read as null and are passed
 * over.
 */
#include "game/messaging/BasePopup.h"

using namespace platform;

namespace game {

namespace {

// A copy of the action runs, so that it may fill the popup again, replacing the stored one.
void Run(std::function<void()> action) {  // NOLINT(performance-unnecessary-value-param): the copy is the point
    if (action) action();
}

}  // namespace

void BasePopup::SetActive(const WeakRef<Button>& button, bool active) {
    if (Button* b = button.get()) b->gameObject()->SetActive(active);
}

BasePopup* BasePopup::CurrentPopup() { return StackPopup.empty() ? nullptr : StackPopup.back().get(); }

void BasePopup::OnEnable() {
    BasePopup* current = CurrentPopup();
    if (current != nullptr && current != this) current->Hide();
    StackPopup.emplace_back(this);
    if (SceneObject* panel = mainPanel.get()) panel->localScale = Vector3::one();
}

void BasePopup::Start() {
    // The listeners hold a weak reference, so a click that outlives the popup does nothing.
    WeakRef<BasePopup> self = this;
    const auto bind = [&self](const WeakRef<Button>& button, void (BasePopup::*click)()) {
        if (Button* b = button.get())
            b->onClick.AddListener([self, click] {
                if (BasePopup* popup = self.get()) (popup->*click)();
            });
    };
    bind(buttonClose, &BasePopup::OnClickClose);
    bind(buttonYes, &BasePopup::OnClickYes);
    bind(buttonNo, &BasePopup::OnClickNo);
}

void BasePopup::Show() { gameObject()->SetActive(true); }

void BasePopup::Hide() {
    // Runs on every hide, so also when another popup covers this one.
    Run(callBackClose);
    gameObject()->SetActive(false);
    SetActive(buttonYes, false);
    SetActive(buttonNo, false);
}

void BasePopup::CloseCurrentPopup() {
    BasePopup* top = CurrentPopup();
    if (top == nullptr) return;
    StackPopup.pop_back();
    top->Hide();
    while (!StackPopup.empty()) {
        BasePopup* next = StackPopup.back().get();
        // Taken off before Show, because OnEnable pushes it again; otherwise it would be listed
        // twice.
        StackPopup.pop_back();
        if (next == nullptr) continue;
        next->Show();
        return;
    }
}

void BasePopup::OnClickYes() {
    // Closing comes first: a popup opened by the callback would otherwise be on top and be closed
    // in its place. callBackClose therefore runs before callBackYes.
    CloseCurrentPopup();
    Run(callBackYes);
}

void BasePopup::OnClickNo() {
    CloseCurrentPopup();
    Run(callBackNo);
}

void BasePopup::OnClickClose() { CloseCurrentPopup(); }

}  // namespace game
