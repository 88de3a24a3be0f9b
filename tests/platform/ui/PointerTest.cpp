#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandlers.h"
#include "tests/platform/support/UiFixture.h"

namespace platform::test {
namespace {

// Writes every pointer event it receives into a shared log, as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const PointerEvent&) override { Add("down"); }
    void OnPointerUp(const PointerEvent&) override { Add("up"); }
    void OnPointerClick(const PointerEvent&) override { Add("click"); }
    void OnBeginDrag(const PointerEvent&) override { Add("begin"); }
    void OnDrag(const PointerEvent& e) override {
        Add("drag");
        lastDrag = e.position;
    }
    void OnEndDrag(const PointerEvent&) override { Add("end"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "pause" : "resume"); }
    Vector2 lastDrag;

private:
    void Add(const char* what) { log_->push_back(gameObject()->name + ":" + what); }
    std::vector<std::string>* log_;
};

class UiPointerTest : public UiFixture {
protected:
    Recorder* Record(Image* image) { return image->gameObject()->AddComponent<Recorder>(&log); }
    std::vector<std::string> log;
};

TEST_F(UiPointerTest, DragEventsStayWithThePressedObjectWhenThePointerLeavesIt) {
    Recorder* piece = Record(AddImage("piece", {0, -400}, {100, 100}, Color::red));
    Record(AddImage("other", {0, 200}, {300, 300}, Color::blue));

    backend->Drag({0, -400}, {0, 200}, 4);  // ends well inside "other"

    EXPECT_EQ(log, (std::vector<std::string>{"piece:down", "piece:begin", "piece:drag", "piece:drag", "piece:drag",
                                             "piece:drag", "piece:up", "piece:end"}));
    EXPECT_EQ(piece->lastDrag, Vector2(0, 200));
}

TEST_F(UiPointerTest, AMoveBelowTheDragThresholdIsNoDragAndStillAClick) {
    Record(AddImage("piece", {0, 0}, {100, 100}, Color::red));
    backend->Drag({0, 0}, {4, 3}, 2);  // 5 units: under the 10-unit threshold
    EXPECT_EQ(log, (std::vector<std::string>{"piece:down", "piece:up", "piece:click"}));
}

TEST_F(UiPointerTest, AHitBlockingImageStopsEverythingBelowIt) {
    Record(AddImage("piece", {0, 0}, {100, 100}, Color::red));
    Image* blocker = AddImage("blocker", {0, 0}, Canvas::size(), Color::clear);  // drawn last: on top

    backend->Drag({0, 0}, {0, 300}, 3);
    EXPECT_TRUE(log.empty());

    blocker->raycastTarget = false;
    backend->Drag({0, 0}, {0, 300}, 3);
    EXPECT_EQ(log.front(), "piece:down");
    EXPECT_EQ(log.back(), "piece:end");
}

TEST_F(UiPointerTest, APressGoesToTheTopmostHitAndBubblesToTheNearestHandler) {
    Image* parent = AddImage("parent", {0, 0}, {400, 400}, Color::red);
    Record(parent);
    AddImage("child", {0, 0}, {100, 100}, Color::blue, parent->gameObject());  // no handler of its own
    Image* laterSibling = AddImage("sibling", {150, 0}, {100, 100}, Color::green);
    Record(laterSibling);
    Image* hidden = AddImage("hidden", {-150, 0}, {100, 100}, Color::green);
    Record(hidden);
    hidden->gameObject()->SetActive(false);
    Image* collapsed = AddImage("collapsed", {0, 150}, {100, 100}, Color::green);
    Record(collapsed);
    collapsed->gameObject()->localScale = {0, 0, 1};  // a cell before it grows in

    const struct {
        Vector2 at;
        const char* expected;  // the object that gets the press, empty for none
    } cases[] = {
        {{0, 0}, "parent"},  // the child is hit and hands the press to its parent
        {{150, 0}, "sibling"},  // the later sibling lies over the parent
        {{-150, 0}, "parent"},  // an inactive object takes no hits
        {{0, 150}, "parent"},  // nor does a collapsed one
        {{300, 300}, ""},  // nothing there
    };
    for (const auto& c : cases) {
        log.clear();
        backend->Tap(c.at);
        const std::string expected = *c.expected ? std::string(c.expected) + ":down" : "";
        EXPECT_EQ(log.empty() ? "" : log.front(), expected) << "at " << c.at.x << ", " << c.at.y;
    }
}

TEST_F(UiPointerTest, AGraphicDrawnOnTopTakesTheHitsOverTheRestOfItsTree) {
    Image* board = AddImage("board", {0, 0}, {300, 300}, Color::red);
    Image* flying = AddImage("flying", {0, 0}, {100, 100}, Color::green, board->gameObject());
    flying->drawOnTop = true;
    Record(flying);
    Record(AddImage("later child", {50, 0}, {100, 100}, Color::blue, board->gameObject()));
    Record(AddImage("later tree", {-40, 0}, {40, 40}, Color::blue));
    const struct {
        Vector2 at;
        const char* expected;
    } cases[] = {{{25, 0}, "flying"}, {{75, 0}, "later child"}, {{-40, 0}, "later tree"}};
    for (const auto& c : cases) {
        log.clear();
        backend->Tap(c.at);
        EXPECT_EQ(log.empty() ? "" : log.front(), std::string(c.expected) + ":down") << "at " << c.at.x;
    }
}

TEST_F(UiPointerTest, HitAreasFollowRotationAndScale) {
    Image* image = AddImage("box", {100, 100}, {200, 40}, Color::red);
    SceneObject* o = image->gameObject();
    o->localEulerAngles = {0, 0, 90};  // now 40 wide and 200 tall
    o->localScale = {1.5f, 1, 1};  // scales the long side: 300 tall
    const struct {
        Vector2 at;
        bool hit;
    } cases[] = {{{100, 100}, true}, {{100, 240}, true}, {{100, 260}, false}, {{125, 100}, false}, {{115, 100}, true}};
    for (const auto& c : cases) EXPECT_EQ(EventSystem::Raycast(c.at) == image, c.hit) << c.at.x << ", " << c.at.y;
}

TEST_F(UiPointerTest, ADestroyedDragTargetGetsNothingMore) {
    Image* piece = AddImage("piece", {0, 0}, {100, 100}, Color::red);
    Record(piece);
    backend->PointerDown({0, 0});
    backend->PointerMove({0, 50});
    backend->AdvanceFrame();
    Destroy(piece->gameObject());
    backend->PointerMove({0, 80});
    backend->PointerUp({0, 80});
    backend->AdvanceFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"piece:down", "piece:begin", "piece:drag"}));
}

// A piece held when the window stops being usable is the pause handler's: its drag gets no end, no
// release and no click, so that it cannot be placed by the drag and settled by the pause as well.
TEST_F(UiPointerTest, APressHeldWhenTheWindowIsLeftEndsWithThePauseAlone) {
    Record(AddImage("piece", {0, 0}, {100, 100}, Color::red));
    backend->PointerDown({0, 0});
    backend->PointerMove({0, 50});
    backend->AdvanceFrame();
    backend->LoseFocus();
    backend->AdvanceFrame();
    EXPECT_FALSE(backend->eventSystem().pressed());
    // The release of that press, and moves before it, come later (or never): they are nobody's.
    backend->PointerMove({0, 80});
    backend->PointerUp({0, 0});
    backend->GainFocus();
    backend->AdvanceFrame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"piece:down", "piece:begin", "piece:drag", "piece:pause", "piece:resume"}));

    log.clear();
    backend->Drag({0, 0}, {0, 60}, 2);  // the next press is a press like any other
    EXPECT_EQ(log, (std::vector<std::string>{"piece:down", "piece:begin", "piece:drag", "piece:drag", "piece:up",
                                             "piece:end"}));
}

class UiButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = AddImage("button", {0, 0}, {200, 100}, Color::white);
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onPress.AddListener([this] { ++presses; });
        button->onRelease.AddListener([this] { ++releases; });
    }
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0, presses = 0, releases = 0;
};

TEST_F(UiButtonTest, ClicksOnlyWhenPressAndReleaseAreOnIt) {
    const struct {
        Vector2 press, release;
        int clicks;
    } cases[] = {
        {{0, 0}, {0, 0}, 1},  // a tap
        {{0, 0}, {90, 40}, 1},  // dragged about but released on it
        {{0, 0}, {0, 300}, 0},  // pressed and dragged away
        {{0, 300}, {0, 0}, 0},  // pressed elsewhere, released on it
    };
    for (const auto& c : cases) {
        clicks = presses = releases = 0;
        backend->Drag(c.press, c.release, 3);
        EXPECT_EQ(clicks, c.clicks) << c.press.y << " -> " << c.release.x << ", " << c.release.y;
        EXPECT_EQ(presses, releases);
    }
}

TEST_F(UiButtonTest, ANonInteractableButtonDoesNothingAndShowsDisabled) {
    button->interactable = false;
    backend->Tap({0, 0});
    EXPECT_EQ(clicks + presses + releases, 0);
    EXPECT_EQ(image->drawColor(), button->disabledColor);

    button->interactable = true;
    backend->PointerDown({0, 0});
    backend->AdvanceFrame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->drawColor(), button->pressedColor);
    backend->PointerUp({0, 0});
    backend->AdvanceFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->drawColor(), Color::white);
}

// A press held when the window is left is cancelled: no release, no click, and the pressed look goes.
TEST_F(UiButtonTest, APressCancelledByThePauseLeavesNoPressedLook) {
    backend->PointerDown({0, 0});
    backend->AdvanceFrame();
    ASSERT_TRUE(button->isPressed());
    backend->LoseFocus();
    backend->AdvanceFrame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->drawColor(), Color::white);
    backend->GainFocus();
    backend->PointerUp({0, 0});
    backend->AdvanceFrame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases + clicks, 0);
}

TEST_F(UiButtonTest, AClonedButtonTintsItsOwnImage) {
    SceneObject* copy = Instantiate(image->gameObject());
    copy->localPosition = {0, 300, 0};
    Button* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->targetGraphic.get(), copy->GetComponent<Image>());
    copied->interactable = false;
    backend->AdvanceFrame();
    EXPECT_EQ(copy->GetComponent<Image>()->drawColor(), copied->disabledColor);
    EXPECT_EQ(image->drawColor(), Color::white);
    backend->Tap({0, 0});
    EXPECT_EQ(clicks, 1);  // the original still answers, with the listeners it was given
}

}  // namespace
}  // namespace platform::test
