// Component callbacks: order on creation, activation, enabling and destruction, including objects
// destroyed while the frame is running.
#include <gmock/gmock.h>

#include "platform/scene/WeakRef.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// Values are names for one call each in the switch of the parameterized test. Activate and
// Deactivate set the object's own flag, while Enable and Disable set the component's, so a case
// can combine the two.
enum class Action { Frame, Activate, Deactivate, Enable, Disable, Destroy };

// One call and the exact journal lines it must add. An empty list is a real expectation: the step
// has to stay silent.
struct Step {
    Action action;
    Lines expected;
};

struct LifecycleCase {
    const char* name;
    // Applied before the Recorder is added, so it decides whether adding the component already
    // wakes it.
    bool createdActive;
    Lines onCreate;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public CoreTest, public ::testing::WithParamInterface<LifecycleCase> {};

// Plays one row of the table against a single object with one Recorder. TakeJournal hands over the
// lines gathered so far and empties the journal, so a step is compared with its own callbacks and
// not with earlier ones.
TEST_P(LifecycleOrder, CallbacksComeInTheExpectedOrder) {
    const LifecycleCase& c = GetParam();
    SceneObject* object = Make("o");
    // Must come before AddComponent: on an active object the component would get Awake and
    // OnEnable at once, and the inactive cases would not begin with an empty journal.
    object->SetActive(c.createdActive);
    Recorder* recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), c.onCreate) << "on creation";
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        switch (step.action) {
            case Action::Frame: Frames(1); break;
            case Action::Activate: object->SetActive(true); break;
            case Action::Deactivate: object->SetActive(false); break;
            case Action::Enable: recorder->SetEnabled(true); break;
            case Action::Disable: recorder->SetEnabled(false); break;
            // The object is torn down in the following frame, which leaves both local pointers
            // dangling. In a table row, nothing but Frame may follow Destroy.
            case Action::Destroy: Destroy(object); break;
        }
        EXPECT_EQ(TakeJournal(), step.expected) << "step " << i;
    }
}

// The "r" prefix is the tag of a Recorder added without one. CreatedInactive shows what happens
// once and what repeats: the first activation gives Awake and OnEnable and the next frame Start
// and Update, but after a deactivation the second activation gives just OnEnable and its frame
// just Update.
const LifecycleCase kLifecycleCases[] = {
    {"CreatedActive",
     true,
     {"r:Awake", "r:OnEnable"},
     {{Action::Frame, {"r:Start", "r:Update"}},
      {Action::Frame, {"r:Update"}},
      {Action::Destroy, {}},
      {Action::Frame, {"r:OnDisable", "r:OnDestroy"}},
      {Action::Frame, {}}}},
    {"CreatedInactive",
     false,
     {},
     {{Action::Frame, {}},
      {Action::Activate, {"r:Awake", "r:OnEnable"}},
      {Action::Frame, {"r:Start", "r:Update"}},
      {Action::Deactivate, {"r:OnDisable"}},
      {Action::Frame, {}},
      {Action::Activate, {"r:OnEnable"}},
      {Action::Frame, {"r:Update"}}}},
    {"DisabledBeforeItsFirstFrameStartsWhenEnabled",
     true,
     {"r:Awake", "r:OnEnable"},
     {{Action::Disable, {"r:OnDisable"}},
      {Action::Frame, {}},
      {Action::Enable, {"r:OnEnable"}},
      {Action::Frame, {"r:Start", "r:Update"}}}},
    {"DisabledComponentIsDestroyedWithoutOnDisable",
     true,
     {"r:Awake", "r:OnEnable"},
     {{Action::Frame, {"r:Start", "r:Update"}},
      {Action::Disable, {"r:OnDisable"}},
      {Action::Destroy, {}},
      {Action::Frame, {"r:OnDestroy"}}}},
    {"NeverActiveObjectGetsNoCallbacksAtAll", false, {}, {{Action::Destroy, {}}, {Action::Frame, {}}}},
    {"ReenablingDoesNotRepeatAwakeOrStart",
     true,
     {"r:Awake", "r:OnEnable"},
     {{Action::Frame, {"r:Start", "r:Update"}},
      {Action::Disable, {"r:OnDisable"}},
      {Action::Enable, {"r:OnEnable"}},
      {Action::Deactivate, {"r:OnDisable"}},
      {Action::Enable, {}},
      {Action::Activate, {"r:OnEnable"}},
      {Action::Frame, {"r:Update"}}}},
};

// The case name becomes part of the test name, so it must be unique in the table and use letters,
// digits or underscores; spaces or dashes are rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Awake runs when a disabled component's object is activated; OnEnable waits for the component.
TEST_F(CoreTest, AwakeRunsForADisabledComponentWhenItsObjectIsActivated) {
    SceneObject* object = Make("o");
    object->SetActive(false);
    Recorder* r = object->AddComponent<Recorder>();
    // Done while the object is still inactive, so neither callback has run yet. Activation then
    // finds an active object with a disabled component, the one state in which Awake comes without
    // OnEnable.
    r->SetEnabled(false);
    object->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("r:Awake"));
    r->SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("r:OnEnable"));
}

TEST_F(CoreTest, ActivatingAParentWakesTheChildrenParentFirst) {
    SceneObject* parent = Make("p");
    // The parent is switched off before anything is added below it, so that no component wakes
    // early and all the callbacks come from the single SetActive(true) further down.
    parent->SetActive(false);
    SceneObject* child = Make("c", parent);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    SceneObject* hiddenChild = Make("h", parent);
    hiddenChild->SetActive(false);
    hiddenChild->AddComponent<Recorder>("h");
    // The child's own flag is still on. What holds it back is the parent, which is why activating
    // the parent is enough to wake it.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // An object finishes both Awake and OnEnable before its child begins; the Awakes are not
    // gathered into a pass of their own. The hidden child adds no line because its own flag is
    // off.
    EXPECT_THAT(TakeJournal(), ElementsAre("p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(hiddenChild->activeInHierarchy());

    parent->SetActive(false);
    // Disabling also goes from parent to child, not in reverse.
    EXPECT_THAT(TakeJournal(), ElementsAre("p:OnDisable", "c:OnDisable"));
}

// Start runs in the same frame for components enabled before the update phase, else in the next one.
TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject* object = Make("o");
    Recorder* spawner = object->AddComponent<Recorder>("spawner");
    spawner->onUpdate = [](Recorder& self) {
        // The frame check limits this to one addition; without it, each further Update would add
        // another "late" component.
        if (Time::frameCount == 1) self.gameObject()->AddComponent<Recorder>("late");
    };
    TakeJournal();
    Frames(1);
    // Awake and OnEnable run inside AddComponent, in the middle of the spawner's Update. Start and
    // the first Update have to wait, since this frame's Start calls are already over.
    EXPECT_THAT(TakeJournal(), ElementsAre("spawner:Start", "spawner:Update", "late:Awake", "late:OnEnable"));
    Frames(1);
    // Pending Start calls run before the Update calls of the frame, so late:Start comes ahead of
    // spawner:Update although the spawner is the older component.
    EXPECT_THAT(TakeJournal(), ElementsAre("late:Start", "spawner:Update", "late:Update"));
}

TEST_F(CoreTest, ComponentAddedDuringFixedUpdateStartsBeforeThatFramesUpdate) {
    SceneObject* object = Make("o");
    Recorder* spawner = object->AddComponent<Recorder>("spawner");
    // FixedUpdate lines are written on request, which keeps them out of the journals of the other
    // tests.
    spawner->recordFixedUpdate = true;
    spawner->onFixedUpdate = [](Recorder& self) {
        // The second frame is chosen so that the spawner's own Start is already done and cannot
        // blur the order being checked.
        if (Time::frameCount == 2) self.gameObject()->AddComponent<Recorder>("late");
    };
    Frames(1);
    TakeJournal();
    Frames(1);
    // Fixed updates come before the frame's Start calls, so a component added there still starts
    // and updates in the same frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("spawner:FixedUpdate", "late:Awake", "late:OnEnable", "late:Start",
                                           "spawner:Update", "late:Update"));
}

TEST_F(CoreTest, DestroyingItselfDuringUpdateFinishesTheUpdatePhaseFirst) {
    Recorder* a = Make("a")->AddComponent<Recorder>("a");
    Recorder* b = Make("b")->AddComponent<Recorder>("b");
    Frames(1);
    TakeJournal();
    // Taken before the destruction, so the test covers a handle that already exists as well as one
    // made afterwards from the destroyed component.
    WeakRef<SceneObject> aObject = a->gameObject();
    bool goneAtOnce = false;
    a->onUpdate = [&](Recorder& self) {
        // Destroy empties the handles at once but leaves the memory in place until the phase ends,
        // which is why the callback may go on using self on the next line.
        Destroy(self.gameObject());
        goneAtOnce = !aObject && !WeakRef<Recorder>(&self);
    };
    Frames(1);
    EXPECT_TRUE(goneAtOnce);
    // b still gets its Update before a is torn down: the teardown follows the whole update phase
    // and does not interrupt it.
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Update", "b:Update", "a:OnDisable", "a:OnDestroy"));
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("b:Update"));
    (void)b;
}

// An object destroyed by another during Update gets no Update of its own that frame, whichever order.
TEST_F(CoreTest, DestroyingAnotherObjectDuringUpdateSkipsItsUpdate) {
    for (bool victimFirst : {false, true}) {
        // Removes the objects of the previous pass, which would otherwise still update and be
        // found by name. Their teardown is journaled too, hence the TakeJournal after it.
        Runtime::Reset();
        TakeJournal();
        SceneObject* victim = nullptr;
        if (victimFirst) Make("v")->AddComponent<Recorder>("v");
        Recorder* killer = Make("k")->AddComponent<Recorder>("k");
        if (!victimFirst) Make("v")->AddComponent<Recorder>("v");
        // The victim is created before or after the killer depending on the pass, so it is looked
        // up by name once both exist.
        victim = SceneManager::GetActiveScene().Find("v");
        Frames(1);
        TakeJournal();
        // Set after the first frame, so that both components have started and the next journal
        // holds no Start lines.
        killer->onUpdate = [victim](Recorder&) { Destroy(victim); };
        Frames(1);
        // A victim that comes first has already updated when the killer runs and keeps that line.
        // One that comes second loses its Update, but still gets OnDisable and OnDestroy.
        const Lines expected = victimFirst ? Lines{"v:Update", "k:Update", "v:OnDisable", "v:OnDestroy"}
                                           : Lines{"k:Update", "v:OnDisable", "v:OnDestroy"};
        EXPECT_EQ(TakeJournal(), expected) << (victimFirst ? "victim first" : "killer first");
    }
}

TEST_F(CoreTest, DestroyingAParentTakesTheSubtreeAndChainedDestroysInTheSamePhase) {
    SceneObject* parent = Make("p");
    parent->AddComponent<Recorder>("p");
    SceneObject* child = Make("c", parent);
    child->AddComponent<Recorder>("c");
    Recorder* other = Make("x")->AddComponent<Recorder>("x");
    Recorder* chained = Make("y")->AddComponent<Recorder>("y");
    // Two links of a chain: the parent's OnDestroy destroys the component x, and the OnDestroy of
    // x destroys the whole object y. Both requests arrive while a teardown is already running.
    other->onDestroy = [chained](Recorder&) { Destroy(chained->gameObject()); };
    parent->GetComponent<Recorder>()->onDestroy = [other](Recorder&) { Destroy(other); };
    Frames(1);
    TakeJournal();
    WeakRef<SceneObject> childRef = child;
    // Read before Destroy, so the difference at the end covers the complete chain.
    const int liveBefore = Object::LiveCount();
    Destroy(parent);
    EXPECT_FALSE(childRef);
    Frames(1);
    // Within the subtree, all OnDisable calls come before the first OnDestroy; x and y follow one
    // after the other as their requests come in. No Update line of x or y appears, so the chain is
    // finished before that frame's update phase.
    EXPECT_THAT(TakeJournal(), ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy", "x:OnDisable",
                                           "x:OnDestroy", "y:OnDisable", "y:OnDestroy"));
    // parent, child, their two components, the destroyed component x, and y's object and component
    EXPECT_EQ(Object::LiveCount(), liveBefore - 7);
}

TEST_F(CoreTest, DelayedDestroyWaitsForGameTime) {
    SceneObject* object = Make("o");
    object->AddComponent<Recorder>();
    WeakRef<SceneObject> ref = object;
    // The test depends on the frame step of the fixture: four frames have to stay short of 0.1
    // seconds and the fifth has to reach it.
    Destroy(object, 0.1f);
    Frames(4);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    // Contains is enough here, because the journal also holds the creation lines and the updates
    // of the frames spent waiting.
    EXPECT_THAT(TakeJournal(), ::testing::Contains("r:OnDestroy"));
}

TEST_F(CoreTest, RefsAndSearchesForgetADestroyedObjectAtOnce) {
    SceneObject* parent = Make("p");
    SceneObject* child = Make("c", parent);
    Recorder* recorder = child->AddComponent<Recorder>();
    WeakRef<SceneObject> childRef = child;
    WeakRef<Recorder> recorderRef = recorder;
    // A handle to a derived type converts to a handle to its base and has to go empty together
    // with the one it came from.
    WeakRef<Component> asComponent = recorderRef;
    ASSERT_TRUE(childRef && recorderRef && asComponent);
    EXPECT_EQ(recorderRef.get(), recorder);
    EXPECT_EQ(Object::FindById(child->GetInstanceID()), child);

    Destroy(child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(parent->Find("c"), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // The raw pointer may still be read at this point, since the child is not freed until a frame
    // has run. The lookup by id refuses it all the same.
    EXPECT_EQ(Object::FindById(child->GetInstanceID()), nullptr);
    // The tree itself is updated in the frame: until then searches skip the destroyed child, and
    // afterwards it no longer counts as a child at all.
    Frames(1);
    EXPECT_EQ(parent->childCount(), 0);
    // A new object never answers to an old id.
    SceneObject* fresh = Make("fresh");
    // The handle keeps its id after its target is gone, which makes this comparison possible.
    EXPECT_NE(fresh->GetInstanceID(), childRef.id());
    EXPECT_FALSE(childRef);
}

TEST_F(CoreTest, DestroyingOneComponentLeavesItsObject) {
    SceneObject* object = Make("o");
    Recorder* a = object->AddComponent<Recorder>("a");
    object->AddComponent<Recorder>("b");
    Frames(1);
    TakeJournal();
    Destroy(a);
    // The search skips the destroyed component immediately and goes on to the next match on the
    // same object.
    EXPECT_EQ(object->GetComponent<Recorder>()->tag, "b");
    Frames(1);  // destroyed between frames: gone at the end of the next frame's first phase
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnDisable", "a:OnDestroy", "b:Update"));
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(CoreTest, PauseAndQuitReachActiveComponentsOnly) {
    Make("a")->AddComponent<Recorder>("a");
    SceneObject* hidden = Make("h");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    TakeJournal();
    Runtime::Pause(true);
    Runtime::Pause(false);
    Runtime::Quit();
    // The deactivated object hears nothing of pause, resume or quit, although it was active when
    // its component was added.
    EXPECT_THAT(TakeJournal(), ElementsAre("a:Pause", "a:Resume", "a:Quit"));
}

TEST_F(CoreTest, ResetDestroysEverythingWithCallbacks) {
    Make("a")->AddComponent<Recorder>("a");
    TakeJournal();
    Runtime::Reset();
    // Reset tears down on the spot, without a frame in between, and still sends the callbacks in
    // their usual order.
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnDisable", "a:OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
}  // namespace coretest
