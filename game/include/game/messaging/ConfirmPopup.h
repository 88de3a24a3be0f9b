#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/messaging/BasePopup.h"
#include "platform/scene/ResetRegistry.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// The one popup for confirmations and notices: a title, a message, a first button that always shows, an
// optional second button and an optional close control. Callers get it with Init and fill it with
// ShowPopup:
//     if (ConfirmPopup* popup = ConfirmPopup::Init())
//         popup->ShowPopup("Notice", "...", {}, {}, "OK", std::nullopt, {}, false, false);
// It is made on first use from the UI template at `path` (platform::Templates) and reused; it is made
// again when its object has been destroyed, for example by a scene change.
class ConfirmPopup : public BasePopup {
public:
    // Resource path of the popup's template. Its builder returns the popup's object, inactive, with a
    // ConfirmPopup on it whose fields point at the template's plate, texts and buttons.
    static inline std::string path = "Popup/ConfirmPopup";

    platform::WeakRef<platform::Text> textTitle;
    platform::WeakRef<platform::Text> textMessage;

    // The popup, shown (the shown step runs when it was not showing already) and brought in front of
    // everything in its scene. Null, with an error line, when no template is registered at `path`.
    static ConfirmPopup* Init();

    // Fills the popup: the first button shows, the second exactly when isShowNo, the close control
    // exactly when isShowClose; the three actions replace the stored ones (an empty one clears its
    // slot); the captions are stringYes and stringNo, or "Yes" and "No" when missing or empty.
    void ShowPopup(const std::string& title, const std::string& message, std::function<void()> callBackYes,
                   std::function<void()> callBackNo, const std::optional<std::string>& stringYes,
                   const std::optional<std::string>& stringNo, std::function<void()> callBackClose, bool isShowClose,
                   bool isShowNo);

private:
    static inline platform::WeakRef<ConfirmPopup> instance;
    static inline const platform::RestoredOnReset classState{path, instance};
};

}  // namespace game
