#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/QuitController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

namespace {

// Stands in for the game driver, which runs the quit check every fixed step.
class FixedStepDriver : public Component {
public:
    std::function<void()> step;

protected:
    void FixedUpdate() override {
        // Calling an empty std::function throws, and step is assigned only after AddComponent has
        // returned.
        if (step) step();
    }
};

class QuitControllerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one frame, one fixed step

    void SetUp() override {
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        SceneObject* backdropObject = SceneObject::Create("ExitBackdrop");
        backdrop = backdropObject->AddComponent<Image>();
        // The closed state is a transparent backdrop, a panel of zero scale and an inactive
        // backdrop object. The tests expect the same three values again after a No.
        backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        panel = SceneObject::Create("ExitPanel", backdropObject);
        panel->localScale = Vector3(0.0f, 0.0f, 0.0f);
        backdropObject->SetActive(false);
        quit = SceneObject::Create("Quit")->AddComponent<QuitController>();
        quit->ExitPanel = panel;
        quit->ExitPanelColor = backdrop;
        SceneObject::Create("GameController")->AddComponent<FixedStepDriver>()->step = [this] {
            // exitGame has to run before the alpha is recorded, otherwise the values in alphas
            // would lag one step behind.
            quit->exitGame();
            alphas.push_back(backdrop->color.a);
        };
        // One frame runs before the test body, and its alpha is dropped so that alphas[0] belongs
        // to the test's first step.
        backend->AdvanceFrame(kStep);
        alphas.clear();
    }
    void TearDown() override {
        backend.reset();
        Runtime::Reset();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) backend->AdvanceFrame(kStep);
    }
    // Ten steps are 0.2 s, longer than the eight steps of the fade and the 0.1 s of the pop, so
    // both are finished here. A failed ASSERT returns from this helper only, and the calling test
    // runs on.
    void OpenConfirmation() {
        backend->PressKey(KeyCode::Escape);
        Steps(10);
        ASSERT_FLOAT_EQ(backdrop->color.a, QuitController::kBackdropAlpha);
        alphas.clear();
    }
    bool BackdropShown() const { return backdrop->gameObject()->activeSelf(); }

    std::unique_ptr<HeadlessBackend> backend;
    Image* backdrop = nullptr;
    SceneObject* panel = nullptr;
    QuitController* quit = nullptr;
    std::vector<float> alphas;  // the backdrop's alpha after each fixed step
};

TEST_F(QuitControllerTest, FirstControllerIsTheInstance) {
    QuitController* second = SceneObject::Create("Quit2")->AddComponent<QuitController>();
    // The frame gives the second controller its chance to replace the first, which it must not
    // take.
    backend->AdvanceFrame(kStep);
    EXPECT_EQ(QuitController::QuitControllerIns.get(), quit);
    EXPECT_NE(QuitController::QuitControllerIns.get(), second);
}

TEST_F(QuitControllerTest, ResetForgetsTheInstance) {
    ASSERT_TRUE(QuitController::QuitControllerIns);
    Runtime::Reset();
    EXPECT_EQ(QuitController::QuitControllerIns.id(), 0u);
}

TEST_F(QuitControllerTest, BackKeyPopsThePanelAndFadesTheBackdropInOverEightSteps) {
    Steps(3);
    EXPECT_FALSE(BackdropShown());  // nothing happens without the key
    alphas.clear();
    backend->PressKey(KeyCode::Escape);
    Steps(9);
    EXPECT_TRUE(BackdropShown());
    const std::vector<float> expected = {
        0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, QuitController::kBackdropAlpha, QuitController::kBackdropAlpha};
    ASSERT_EQ(alphas.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-5f) << "step " << i + 1;
    EXPECT_EQ(backdrop->color, Color(0.0f, 0.0f, 0.0f, QuitController::kBackdropAlpha));
    EXPECT_EQ(panel->localScale.x, 1.0f);  // popped over 0.1 s
}

TEST_F(QuitControllerTest, NoShrinksThePanelFadesOutAndHidesTheBackdropAfterAFifthOfASecond) {
    OpenConfirmation();
    quit->OnButtonNoQuit();
    Steps(5);  // 0.1 s
    EXPECT_EQ(panel->localScale.x, 0.0f);
    // The backdrop outlasts the panel. It must still be shown at 0.18 s and be hidden at 0.22 s,
    // which brackets the 0.2 s delay without depending on the step that falls right on it.
    Steps(4);  // 0.18 s
    EXPECT_TRUE(BackdropShown());
    ASSERT_EQ(alphas.size(), 9u);
    // Index 0 is the first step after the No and is already 0.1 lower, so index 6 is 0.7 below the
    // start.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(alphas[i], QuitController::kBackdropAlpha - 0.1f * float(i + 1), 1e-5f);
    // The end value must be exactly zero, while the seven values before it get a tolerance for
    // rounding.
    EXPECT_EQ(alphas[7], 0.0f);  // eight steps down
    EXPECT_EQ(backdrop->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    Steps(2);  // 0.22 s
    EXPECT_FALSE(BackdropShown());
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(QuitControllerTest, BackKeyDuringTheFadeOutIsIgnored) {
    OpenConfirmation();
    quit->OnButtonNoQuit();
    // At 0.04 s the shrinking and the fade are both still running. The ten steps after the key
    // press reach 0.24 s, past the moment of hiding, so a reopened panel would show.
    Steps(2);
    backend->PressKey(KeyCode::Escape);
    Steps(10);
    EXPECT_EQ(panel->localScale.x, 0.0f);
    EXPECT_EQ(backdrop->color.a, 0.0f);
    EXPECT_FALSE(BackdropShown());
}

// The fade out is over after eight steps, the backdrop is hidden 0.2 s after No: a back key between
// the two asks again, and that question stays on screen.
TEST_F(QuitControllerTest, BackKeyAfterTheFadeOutButBeforeTheBackdropHidesAsksAgainAndStaysOpen) {
    OpenConfirmation();
    quit->OnButtonNoQuit();
    Steps(8);
    ASSERT_EQ(backdrop->color.a, 0.0f);
    ASSERT_TRUE(BackdropShown());
    backend->PressKey(KeyCode::Escape);
    Steps(20);
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(panel->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(backdrop->color.a, QuitController::kBackdropAlpha);
    // The question reopened this way closes as any other does.
    quit->OnButtonNoQuit();
    Steps(11);
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(backdrop->color.a, 0.0f);
}

// While the question asks, the back key answers No by tapping the No control (its handlers and sound
// run as for the pointer), also while the question still pops in; without a No control it answers No
// all the same.
TEST_F(QuitControllerTest, BackKeyWhileTheQuestionAsksAnswersNoThroughTheNoControl) {
    for (const bool withControl : {true, false}) {
        SCOPED_TRACE(withControl);
        int taps = 0;
        if (withControl) {
            SceneObject* no = SceneObject::Create("No", panel);
            no->AddComponent<Image>();
            no->AddComponent<Button>()->onClick.AddListener([&] {
                ++taps;
                quit->OnButtonNoQuit();
            });
            quit->NoButton = no;
        }
        backend->PressKey(KeyCode::Escape);
        Steps(2);  // popping in
        ASSERT_TRUE(quit->Asking());
        backend->PressKey(KeyCode::Escape);
        Steps(12);
        EXPECT_FALSE(quit->Asking());
        EXPECT_EQ(panel->localScale.x, 0.0f);
        EXPECT_EQ(backdrop->color.a, 0.0f);
        EXPECT_FALSE(BackdropShown());
        EXPECT_EQ(taps, withControl ? 1 : 0);
        EXPECT_FALSE(Application::IsQuitting());
        quit->NoButton.reset();
    }
}

// A back-key action asked first takes the press while it answers true: no question, no panel closed.
TEST_F(QuitControllerTest, BackKeyActionThatTakesThePressComesBeforeThePanelsAndTheQuestion) {
    SceneObject* ranking = SceneObject::Create("Ranking");
    quit->AddBackKeyPanel(ranking);
    bool carrying = true;
    int taken = 0;
    quit->AddBackKeyAction([&] {
        if (!carrying) return false;
        ++taken;
        carrying = false;
        return true;
    });
    backend->PressKey(KeyCode::Escape);
    Steps(3);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(ranking->activeSelf());
    EXPECT_FALSE(BackdropShown());
    backend->PressKey(KeyCode::Escape);
    Steps(3);
    EXPECT_FALSE(ranking->activeSelf());
    EXPECT_EQ(taken, 1);
}

TEST_F(QuitControllerTest, YesQuits) {
    OpenConfirmation();
    quit->OnButtonYesQuit();
    EXPECT_TRUE(Application::IsQuitting());
}

// A panel that the back key closes takes the press: the confirmation opens only on the next one.
TEST_F(QuitControllerTest, OpenPanelTakesTheBackKeyPress) {
    SceneObject* ranking = SceneObject::Create("Ranking");
    SceneObject* settings = SceneObject::Create("Settings");
    // Counts the runs of the close action, which hides the panel itself. The count must still be 1
    // at the end, so neither the first nor the third press, both made with the settings hidden,
    // may run it.
    int settingsClosed = 0;
    quit->AddBackKeyPanel(ranking);  // no close action: the panel is hidden
    quit->AddBackKeyPanel(settings, [&] {
        ++settingsClosed;
        settings->SetActive(false);
    });
    // With the settings hidden, the first press has to go to the ranking, the one registered panel
    // that is open.
    settings->SetActive(false);
    backend->PressKey(KeyCode::Escape);
    Steps(3);
    EXPECT_FALSE(ranking->activeSelf());
    EXPECT_FALSE(BackdropShown());
    settings->SetActive(true);
    backend->PressKey(KeyCode::Escape);
    Steps(3);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(settingsClosed, 1);
    EXPECT_FALSE(BackdropShown());
    // The scale is still zero after two presses, so neither of them also began to open the
    // confirmation.
    EXPECT_EQ(panel->localScale.x, 0.0f);
    backend->PressKey(KeyCode::Escape);
    Steps(10);
    EXPECT_TRUE(BackdropShown());
    EXPECT_EQ(panel->localScale.x, 1.0f);
    EXPECT_EQ(settingsClosed, 1);
}

}  // namespace

}  // namespace game
