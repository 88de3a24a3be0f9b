/*
 * Keeps one shared yes/no popup, made from a template when needed and refilled for each question.
 * Init comes before ShowPopup: it moves the popup to the front and enables it, which puts it on
 * the base class's stack. ShowPopup then sets the texts, buttons and callbacks, and BasePopup
 * handles the clicks.
 */
#include "game/messaging/ConfirmPopup.h"

#include "platform/scene/Templates.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

void SetText(const WeakRef<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

std::string OrDefault(const std::optional<std::string>& caption, const char* fallback) {
    return caption.has_value() && !caption->empty() ? *caption : fallback;
}

ConfirmPopup* Create() {
    SceneObject* root = Templates::Instantiate(ConfirmPopup::path);
    ConfirmPopup* popup = root != nullptr ? root->GetComponent<ConfirmPopup>() : nullptr;
    // An object without the component is destroyed, so a failed try leaves nothing in the scene;
    // instance stays empty and the next Init tries again.
    if (root != nullptr && popup == nullptr) {
        Log::Error("ConfirmPopup: the template at '" + ConfirmPopup::path + "' has no popup on its object");
        Destroy(root);
    }
    return popup;
}

}  // namespace

ConfirmPopup* ConfirmPopup::Init() {
    if (!instance) instance = Create();
    ConfirmPopup* popup = instance.get();
    if (popup == nullptr) return nullptr;
    popup->gameObject()->SetAsLastSibling();  // over whatever was added to the scene since it was made
    popup->gameObject()->SetActive(true);
    return popup;
}

void ConfirmPopup::ShowPopup(const std::string& title, const std::string& message, std::function<void()> onYes,
                             std::function<void()> onNo, const std::optional<std::string>& stringYes,
                             const std::optional<std::string>& stringNo, std::function<void()> onClose,
                             bool isShowClose, bool isShowNo) {
    // Hide switches the yes and no buttons off, so each question has to set them again.
    SetActive(buttonYes, true);
    SetActive(buttonNo, isShowNo);
    SetActive(buttonClose, isShowClose);
    // All three are replaced, so an empty argument drops the callback left by the previous
    // question.
    callBackYes = std::move(onYes);
    callBackNo = std::move(onNo);
    callBackClose = std::move(onClose);
    SetText(textTitle, title);
    SetText(textMessage, message);
    SetText(textYes, OrDefault(stringYes, "Yes"));
    SetText(textNo, OrDefault(stringNo, "No"));
}

}  // namespace game
