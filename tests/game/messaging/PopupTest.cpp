/*
 * Exercises the confirmation popup and the stack behind it: what a caller's arguments show, which
 * actions a press runs, and which popup is on top after one closes or is destroyed. Ask fills the
 * popup that Init returns, while Another builds a second one from the template to put on top.
 * Their actions write into a shared journal, so a test can compare both which actions ran and
 * their order. Taps go through the fixture, which draws a frame first and presses the button where
 * it lies.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/PopupBuilder.h"
#include "game/messaging/ConfirmPopup.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "tests/game/messaging/PopupFixture.h"

using namespace platform;

namespace game {

using namespace app;

namespace {

class PopupTest : public PopupFixture {
protected:
    // An action that writes `entry` into the journal.
    std::function<void()> Writes(std::string entry) {
        // The action keeps its own copy of the text but reaches the journal through the fixture,
        // so it may run only while the test object lives.
        return [this, entry = std::move(entry)] { journal.push_back(entry); };
    }
    // A popup with both buttons and the close control, each writing what ran.
    ConfirmPopup* Ask(const std::string& title, const std::string& name) {
        ConfirmPopup* popup = ConfirmPopup::Init();
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr)
            popup->ShowPopup(title, "Sure?", Writes(name + " yes"), Writes(name + " no"), "YES", "NO",
                             Writes(name + " close"), true, true);
        return popup;
    }
    // A second popup of the same template, shown and filled.
    ConfirmPopup* Another(const std::string& name) {
        // Init would hand back the popup that is already open, so a second stack entry has to be
        // built directly. It has no yes or no action, and only its close action leaves a trace in
        // the journal.
        ConfirmPopup* popup = PopupBuilder::Build(nullptr)->GetComponent<ConfirmPopup>();
        popup->Show();
        popup->ShowPopup(name, "", {}, {}, std::nullopt, std::nullopt, Writes(name + " close"), true, false);
        return popup;
    }
    // Tells a popup that is merely hidden, and still waiting in the stack, from the one on screen.
    static bool Showing(const BasePopup* popup) { return popup->gameObject()->activeInHierarchy(); }

    // Entries stand in the order the actions ran; comparing the whole list also catches an action
    // that ran twice or should not have run.
    std::vector<std::string> journal;
};

TEST_F(PopupTest, CaptionsAndControlsAreWhatTheCallerAsksFor) {
    // An absent caption and an empty one both give the default, "Yes" or "No". The caption of a
    // hidden button is still set: the last row hides the second button and yet expects "NO".
    const struct {
        std::optional<std::string> yes, no;
        bool isShowClose, isShowNo;
        const char* yesCaption;
        const char* noCaption;
    } cases[] = {
        {std::nullopt, std::nullopt, false, false, "Yes", "No"},
        {"OK", "", false, false, "OK", "No"},
        {"", std::nullopt, true, true, "Yes", "No"},
        {"YES", "NO", true, true, "YES", "NO"},
        {"YES", "NO", true, false, "YES", "NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.yesCaption) + "/" + c.noCaption + (c.isShowNo ? " with no" : "") +
                     (c.isShowClose ? " with close" : ""));
        ConfirmPopup* popup = ConfirmPopup::Init();
        ASSERT_NE(popup, nullptr);
        popup->ShowPopup("Title", "Message", {}, {}, c.yes, c.no, {}, c.isShowClose, c.isShowNo);
        // The position read further down depends on the layout, so a frame passes before anything
        // is checked.
        backend->AdvanceFrame();
        const std::optional<Shown> shown = Visible();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, "Title");
        EXPECT_EQ(shown->message, "Message");
        EXPECT_EQ(shown->yes, c.yesCaption);
        EXPECT_EQ(shown->no, c.noCaption);
        EXPECT_TRUE(shown->yesShown);
        EXPECT_EQ(shown->noShown, c.isShowNo);
        EXPECT_EQ(shown->closeShown, c.isShowClose);
        // A first button alone sits in the middle of the plate; with the second it moves aside.
        const float yesX = popup->buttonYes->gameObject()->position().x;
        if (c.isShowNo) {
            EXPECT_LT(yesX, -50.0f);
        } else {
            EXPECT_NEAR(yesX, 0.0f, 0.5f);
        }
        // Leaves nothing open, so the next row does not refill the popup of this one.
        BasePopup::CloseCurrentPopup();
        EXPECT_FALSE(Visible().has_value());
    }
}

TEST_F(PopupTest, EachControlClosesThePopupBeforeItsOwnActionRuns) {
    const struct {
        const char* control;
        // A pointer to member lets each row name its button before any popup exists; it is applied
        // to the popup at the tap.
        WeakRef<Button> BasePopup::*button;
        // The close action runs for all three controls and comes first, so the first button gives
        // "close" and then "yes", while the close control gives "close" alone.
        std::vector<std::string> ran;
    } cases[] = {
        {"first button", &BasePopup::buttonYes, {"close", "yes"}},
        {"second button", &BasePopup::buttonNo, {"close", "no"}},
        {"close control", &BasePopup::buttonClose, {"close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        journal.clear();
        ConfirmPopup* popup = ConfirmPopup::Init();
        ASSERT_NE(popup, nullptr);
        // Each action notes whether a popup was still on screen when it ran.
        const auto writes = [this](std::string entry) {
            // A popup still on screen would turn "yes" into "yes while shown" and fail the
            // comparison, so the plain entries prove that hiding comes before both actions.
            return [this, entry = std::move(entry)] { journal.push_back(Visible() ? entry + " while shown" : entry); };
        };
        popup->ShowPopup("CHANGE BLOCKS", "Watch a small video to use this item?", writes("yes"), writes("no"), "YES",
                         "NO", writes("close"), true, true);
        Tap(popup->*c.button);
        EXPECT_EQ(journal, c.ran);
        EXPECT_FALSE(Visible().has_value());
        EXPECT_TRUE(BasePopup::StackPopup.empty());
    }
}

TEST_F(PopupTest, ClosingWhenNoPopupIsOpenDoesNothing) {
    BasePopup::CloseCurrentPopup();
    EXPECT_EQ(BasePopup::CurrentPopup(), nullptr);

    // The open popup's object is gone (its scene was unloaded, say): nothing is left to close.
    ConfirmPopup* popup = Ask("Title", "gone");
    // The close call follows at once, before another frame. The journal must stay empty: the close
    // action of a destroyed popup does not run.
    Destroy(popup->gameObject());
    BasePopup::CloseCurrentPopup();
    backend->AdvanceFrame();
    EXPECT_EQ(BasePopup::CurrentPopup(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PopupTest, APopupOverAnotherHidesItAndClosingItBringsTheOtherBack) {
    ConfirmPopup* a = Ask("A", "A");
    ConfirmPopup* b = Another("B");
    // Being covered counts as closing for the action, so A's close action has already run although
    // A stays in the stack.
    EXPECT_EQ(journal, (std::vector<std::string>{"A close"}));
    EXPECT_FALSE(Showing(a));
    EXPECT_EQ(BasePopup::CurrentPopup(), b);
    EXPECT_EQ(Visible()->title, "B");

    Tap(b->buttonClose);
    // "A close" appears once: A's return to the screen does not run its action again.
    EXPECT_EQ(journal, (std::vector<std::string>{"A close", "B close"}));
    EXPECT_FALSE(Showing(b));
    EXPECT_TRUE(Showing(a));
    EXPECT_EQ(BasePopup::CurrentPopup(), a);
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
    // The returning popup must be at full size, not at a scale left over from being hidden.
    EXPECT_EQ(a->mainPanel->localScale.x, 1.0f);
}

TEST_F(PopupTest, ClosingPassesOverPopupsThatNoLongerExist) {
    ConfirmPopup* a = Ask("A", "A");
    ConfirmPopup* b = Another("B");
    ConfirmPopup* c = Another("C");
    // The stack holds A, B and C, and the middle one is destroyed. Closing C must skip B and land
    // on A, taking the stack from three entries to one.
    Destroy(b->gameObject());
    backend->AdvanceFrame();

    Tap(c->buttonClose);
    EXPECT_TRUE(Showing(a));
    EXPECT_EQ(BasePopup::CurrentPopup(), a);
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
}

TEST_F(PopupTest, FillingTheOpenPopupAgainKeepsOneEntryAndReplacesWhatItShowsAndDoes) {
    Ask("First", "first");
    ConfirmPopup* popup = ConfirmPopup::Init();
    ASSERT_NE(popup, nullptr);
    // The empty arguments matter: they must clear the close action set by the first call and hide
    // the two controls it had shown.
    popup->ShowPopup("Notice", "Second", Writes("second yes"), {}, "OK", std::nullopt, {}, false, false);
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
    EXPECT_TRUE(journal.empty());  // refilling hides nothing
    ExpectNotice("Notice", "Second", "OK");

    Tap(popup->buttonYes);
    EXPECT_EQ(journal, (std::vector<std::string>{"second yes"}));  // the first close action was cleared
}

TEST_F(PopupTest, IsMadeAgainAfterASceneChangeDestroysIt) {
    // An empty scene, registered only so that there is another one to load.
    SceneManager::Register(0, "Other", [](Scene&) {});
    ConfirmPopup* first = Ask("Title", "first");
    // The raw pointer is useless after the load, whereas the weak reference turns false and still
    // gives the old id for the comparison below.
    const WeakRef<ConfirmPopup> old = first;
    ASSERT_TRUE(SceneManager::LoadScene(0));
    backend->AdvanceFrame();
    ASSERT_FALSE(old);

    ConfirmPopup* again = Ask("Again", "again");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), old.id());
    EXPECT_EQ(again->gameObject()->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(Visible()->title, "Again");
    Tap(again->buttonYes);
    // There is no "first close" entry, so destruction by a scene change does not run the close
    // action.
    EXPECT_EQ(journal, (std::vector<std::string>{"again close", "again yes"}));
}

TEST_F(PopupTest, TheOpenPopupTakesEveryPressMeantForWhatLiesBelowIt) {
    // One counter for a button older than the popup and one for a younger button, since the popup
    // must cover both.
    int below = 0, madeLater = 0;
    const auto fullCanvasButton = [](const char* name, int& clicks) {
        Image* image = SceneObject::Create(name)->AddComponent<Image>();
        image->size = Vector2(720.0f, 1280.0f);
        image->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    };
    fullCanvasButton("Below", below);
    Ask("Title", "first");
    BasePopup::CloseCurrentPopup();
    fullCanvasButton("MadeLater", madeLater);  // a root added after the popup was made

    Ask("Title", "again");
    // The buttons are 1280 high and centred, so they reach from -640 to 640 and -560 still lies on
    // them.
    const Vector2 besideThePlate(0.0f, -560.0f);
    backend->Tap(besideThePlate);
    EXPECT_EQ(below + madeLater, 0);
    EXPECT_TRUE(Visible().has_value());

    BasePopup::CloseCurrentPopup();
    backend->Tap(besideThePlate);
    EXPECT_EQ(madeLater, 1);  // the spot does reach the game once the popup is closed
}

}  // namespace

}  // namespace game
