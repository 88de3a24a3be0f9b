#pragma once
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/PopupBuilder.h"
#include "game/messaging/ConfirmPopup.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/platform/support/HeadlessFixture.h"

namespace game {

// What a player sees of the confirmation popup: its texts and which of its three controls show, and
// presses on them.
struct PopupView {
    // What the visible popup shows; a caption or text of a hidden control reads as it is stored.
    struct Shown {
        std::string title, message, yes, no;
        bool yesShown = false, noShown = false, closeShown = false;
    };
    // The popup on top of the stack, when it is on screen.
    static std::optional<Shown> Visible() {
        auto* popup = dynamic_cast<ConfirmPopup*>(BasePopup::CurrentPopup());
        if (popup == nullptr || !popup->gameObject()->activeInHierarchy()) return std::nullopt;
        return Shown{TextOf(popup->textTitle),         TextOf(popup->textMessage),
                     TextOf(popup->textYes),           TextOf(popup->textNo),
                     ShowsOnScreen(popup->buttonYes),  ShowsOnScreen(popup->buttonNo),
                     ShowsOnScreen(popup->buttonClose)};
    }
    // A notice: only its first button, reading `button`.
    static void ExpectNotice(const std::string& title, const std::string& message, const std::string& button) {
        const std::optional<Shown> shown = Visible();
        ASSERT_TRUE(shown.has_value()) << "no popup on screen";
        EXPECT_EQ(shown->title, title);
        EXPECT_EQ(shown->message, message);
        EXPECT_EQ(shown->yes, button);
        EXPECT_TRUE(shown->yesShown);
        EXPECT_FALSE(shown->noShown);
        EXPECT_FALSE(shown->closeShown);
    }

    // A press and release on the button where it is drawn: the player sees the popup (a frame is
    // drawn) and then taps.
    static void Tap(platform::HeadlessBackend& backend, const platform::WeakRef<platform::Button>& button) {
        backend.AdvanceFrame();
        ASSERT_TRUE(ShowsOnScreen(button));
        backend.Tap(static_cast<platform::Vector2>(button->gameObject()->position()));
    }

    static bool ShowsOnScreen(const platform::WeakRef<platform::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    static std::string TextOf(const platform::WeakRef<platform::Text>& text) { return text ? text->text : "<gone>"; }
};

// A clean headless runtime whose confirmation popup is the game's own template.
class PopupFixture : public platform::test::HeadlessFixture, public PopupView {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        app::PopupBuilder::Register();
    }
    void Tap(const platform::WeakRef<platform::Button>& button) { PopupView::Tap(*backend, button); }
};

}  // namespace game
