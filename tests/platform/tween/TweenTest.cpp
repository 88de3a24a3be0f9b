// Tweens: every kind ends exactly at its target at its duration; overlapping tweens; lifetime.
#include <gmock/gmock.h>

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "tests/platform/support/CoreTestSupport.h"

namespace coretest {
namespace {

// A value read back after each frame, as a Vector3 so that every kind can share one table.
struct TweenCase {
    const char* name;
    Ease ease;
    // Tweens on an object ignore sink; value tweens write into it, so it must live as long as the
    // tween runs.
    std::function<TweenHandle(SceneObject*, Vector3* sink)> start;
    std::function<Vector3(SceneObject*, const Vector3& sink)> read;
    Vector3 target;
};

void PrintTo(const TweenCase& c, std::ostream* os) { *os << c.name; }

class TweenKinds : public CoreTest, public ::testing::WithParamInterface<TweenCase> {};

// The target object sits under a moved, scaled and turned parent, so world and local values differ.
TEST_P(TweenKinds, EndsExactlyAtItsTargetAtItsDuration) {
    const TweenCase& c = GetParam();
    SceneObject* parent = Make("parent");
    parent->localPosition = {40.0f, -20.0f, 0.0f};
    parent->localScale = {2.0f, 2.0f, 1.0f};
    SceneObject* object = Make("o", parent);
    // In world units the object starts at (40 + 2 * 5, -20 + 2 * 5) = (50, -10), and a world
    // target of (100, 50) means the local position (30, 35). A tween that mixed up the two spaces
    // would end elsewhere.
    object->localPosition = {5.0f, 5.0f, 0.0f};
    // No target holds a 7, so an unwritten sink cannot pass for a finished tween.
    Vector3 sink{7.0f, 7.0f, 7.0f};
    bool completed = false;
    TweenHandle handle = c.start(object, &sink).SetEase(c.ease).OnComplete([&] { completed = true; });
    ASSERT_TRUE(handle.IsActive());
    Frames(4, 0.02f);
    EXPECT_NE(c.read(object, sink), c.target) << "not there before its duration";
    EXPECT_FALSE(completed);
    // The fifth frame brings the time to 0.1 s, the duration that the start functions use. The
    // comparison has no tolerance, so the end value must be set as given, not left to the rounding
    // of a blend.
    Frames(1, 0.02f);
    EXPECT_EQ(c.read(object, sink), c.target);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle.IsActive());
    Frames(3, 0.02f);
    EXPECT_EQ(c.read(object, sink), c.target) << "it stays there";
}

TweenHandle MoveStart(SceneObject* o, Vector3*) { return Tween::Move(o, {100.0f, 50.0f, 0.0f}, 0.1f); }
TweenHandle MoveLocalStart(SceneObject* o, Vector3*) { return Tween::MoveLocal(o, {-3.5f, 8.25f, 0.0f}, 0.1f); }
TweenHandle PathStart(SceneObject* o, Vector3*) {
    return Tween::MovePath(o, {{0.0f, 0.0f, 0.0f}, {60.0f, 0.0f, 0.0f}, {60.0f, -90.0f, 0.0f}}, 0.1f);
}
TweenHandle LocalPathStart(SceneObject* o, Vector3*) {
    return Tween::MoveLocalPath(o, {{5.0f, -20.0f, 0.0f}, {-15.0f, -20.0f, 0.0f}}, 0.1f);
}
TweenHandle ScaleStart(SceneObject* o, Vector3*) { return Tween::Scale(o, 1.2f, 0.1f); }
// The angle must be kept as given: -270 and 90 are the same turn but compare unequal here.
TweenHandle RotateStart(SceneObject* o, Vector3*) { return Tween::Rotate(o, {0.0f, 0.0f, -270.0f}, 0.1f); }
TweenHandle FloatStart(SceneObject* o, Vector3* sink) {
    return Tween::Value<float>(
        0.0f, 0.3f, 0.1f, [sink](const float& v) { sink->x = v; }, o);
}
TweenHandle ColorStart(SceneObject* o, Vector3* sink) {
    // Four channels share three fields, with z as b * 10 + a: the target gives 0.6 * 10 + 0 = 6.
    return Tween::Value<Color>(
        Color::white, Color(0.2f, 0.4f, 0.6f, 0.0f), 0.1f,
        [sink](const Color& c) {
            *sink = {c.r, c.g, c.b * 10.0f + c.a};
        },
        o);
}

Vector3 World(SceneObject* o, const Vector3&) { return o->position(); }
Vector3 Local(SceneObject* o, const Vector3&) { return o->localPosition; }
Vector3 LocalScale(SceneObject* o, const Vector3&) { return o->localScale; }
Vector3 Euler(SceneObject* o, const Vector3&) { return o->localEulerAngles; }
Vector3 Sink(SceneObject*, const Vector3& sink) { return sink; }
// FloatStart writes x alone, so y and z still hold 7 and are left out.
Vector3 SinkX(SceneObject*, const Vector3& sink) { return {sink.x, 0.0f, 0.0f}; }

// OutBack goes past 1 before it settles: at 0.08 s of 0.1 its progress is about 1.05. A path that
// simply stopped at its last point would already equal the target there and fail the check made
// before the duration is over.
const TweenCase kTweenCases[] = {
    {"MoveOutQuad", Ease::OutQuad, MoveStart, World, {100.0f, 50.0f, 0.0f}},
    {"MoveLinear", Ease::Linear, MoveStart, World, {100.0f, 50.0f, 0.0f}},
    {"MoveLocalInOutQuad", Ease::InOutQuad, MoveLocalStart, Local, {-3.5f, 8.25f, 0.0f}},
    {"MovePathLinear", Ease::Linear, PathStart, World, {60.0f, -90.0f, 0.0f}},
    {"MovePathOutBack", Ease::OutBack, PathStart, World, {60.0f, -90.0f, 0.0f}},
    {"MoveLocalPathLinear", Ease::Linear, LocalPathStart, Local, {-15.0f, -20.0f, 0.0f}},
    {"MoveLocalPathOutBack", Ease::OutBack, LocalPathStart, Local, {-15.0f, -20.0f, 0.0f}},
    {"ScaleOutBack", Ease::OutBack, ScaleStart, LocalScale, {1.2f, 1.2f, 1.2f}},
    {"ScaleInQuad", Ease::InQuad, ScaleStart, LocalScale, {1.2f, 1.2f, 1.2f}},
    {"Rotate", Ease::OutQuad, RotateStart, Euler, {0.0f, 0.0f, -270.0f}},
    {"ValueFloat", Ease::InOutQuad, FloatStart, SinkX, {0.3f, 0.0f, 0.0f}},
    {"ValueColor", Ease::Linear, ColorStart, Sink, {0.2f, 0.4f, 6.0f}},
};

// Names the tests after the cases, so a case name must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Core, TweenKinds, ::testing::ValuesIn(kTweenCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CoreTest, EasesShapeTheWayButNotTheEnds) {
    struct EaseCase {
        Ease ease;
        float atHalf;  // value of a 0 -> 1 tween halfway through
    };
    // At half time InQuad gives 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 = 0.75. OutBack gives 1 -
    // 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, beyond the end value.
    const EaseCase cases[] = {{Ease::Linear, 0.5f},
                              {Ease::InQuad, 0.25f},
                              {Ease::OutQuad, 0.75f},
                              {Ease::InOutQuad, 0.5f},
                              {Ease::OutBack, 1.0876975f}};
    for (const EaseCase& c : cases) {
        Runtime::Reset();
        float value = -1.0f;
        Tween::Value<float>(0.0f, 1.0f, 1.0f, [&](const float& v) { value = v; }).SetEase(c.ease);
        Frames(1, 0.5f);
        EXPECT_NEAR(value, c.atHalf, 1e-4f) << static_cast<int>(c.ease);
        Frames(1, 0.5f);
        EXPECT_EQ(value, 1.0f);
    }
}

TEST_F(CoreTest, PathMovesAtConstantSpeedAlongItsSegments) {
    SceneObject* o = Make("o");
    // If each segment took half the time instead, the object would be at the corner (100, 0) at
    // 0.5 s, not at (100, 100).
    Tween::MovePath(o, {{100.0f, 0.0f, 0.0f}, {100.0f, 300.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.125f);  // an eighth of 400 units: 50 along the first segment
    EXPECT_NEAR(o->position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(o->position().y, 0.0f, 1e-3f);
    Frames(3, 0.125f);  // half: 100 along the first, 100 up the second
    EXPECT_NEAR(o->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(o->position().y, 100.0f, 1e-3f);
}

// The points are the parent's units: under a parent scaled 2 and turned a quarter, the object keeps a
// constant speed along the local path, and its world position follows the parent's transform.
TEST_F(CoreTest, LocalPathMovesInItsParentsUnitsAtConstantSpeed) {
    SceneObject* parent = Make("parent");
    parent->localPosition = {500.0f, 0.0f, 0.0f};
    parent->localScale = {2.0f, 2.0f, 1.0f};
    parent->localEulerAngles = {0.0f, 0.0f, 90.0f};
    SceneObject* o = Make("o", parent);
    Tween::MoveLocalPath(o, {{100.0f, 0.0f, 0.0f}, {100.0f, 300.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
    // The frame counts add up: 1, 4 and 8 frames of 0.125 s are 50, 200 and 400 units of path.
    const struct {
        int frames;
        Vector3 local;
    } steps[] = {{1, {50.0f, 0.0f, 0.0f}}, {3, {100.0f, 100.0f, 0.0f}}, {4, {100.0f, 300.0f, 0.0f}}};
    for (const auto& step : steps) {
        Frames(step.frames, 0.125f);
        EXPECT_NEAR(o->localPosition.x, step.local.x, 1e-3f);
        EXPECT_NEAR(o->localPosition.y, step.local.y, 1e-3f);
    }
    // Local (100, 300) is scaled to (200, 600), turned 90 degrees to (-600, 200) and moved by 500
    // in x.
    EXPECT_NEAR(o->position().x, 500.0f - 600.0f, 1e-3f);
    EXPECT_NEAR(o->position().y, 200.0f, 1e-3f);
}

TEST_F(CoreTest, TheLatestTweenOnAPropertyWritesLast) {
    SceneObject* o = Make("o");
    Tween::MoveLocal(o, {100.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tween::MoveLocal(o, {0.0f, 100.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    EXPECT_EQ(o->localPosition, Vector3(0.0f, 50.0f, 0.0f)) << "the second one wins while both run";
    Frames(1, 0.25f);
    EXPECT_EQ(o->localPosition, Vector3(0.0f, 100.0f, 0.0f));
    Frames(1, 0.25f);
    // At 0.75 s the first tween gives 75 in x and 0 in y, still counted from its own start at the
    // origin and not from where the second one left the object.
    EXPECT_EQ(o->localPosition, Vector3(75.0f, 0.0f, 0.0f)) << "then the first one goes on writing";
    Frames(1, 0.25f);
    EXPECT_EQ(o->localPosition, Vector3(100.0f, 0.0f, 0.0f));
}

TEST_F(CoreTest, DelayPostponesTheStartAndTheEnd) {
    SceneObject* o = Make("o");
    o->localScale = {0.0f, 0.0f, 0.0f};
    // The delay and the duration make 0.2 s, ten frames: five of waiting, four on the way and one
    // to the end.
    Tween::Scale(o, 1.0f, 0.1f).SetDelay(0.1f);
    o->localScale = {0.5f, 0.5f, 0.5f};  // the start value is read when the delay is over
    Frames(5, 0.02f);
    EXPECT_EQ(o->localScale, Vector3(0.5f, 0.5f, 0.5f));
    Frames(4, 0.02f);
    EXPECT_GT(o->localScale.x, 0.5f);
    EXPECT_LT(o->localScale.x, 1.0f);
    Frames(1, 0.02f);
    EXPECT_EQ(o->localScale, Vector3::one());
}

TEST_F(CoreTest, TweenDiesWithItsTargetAndKillStopsIt) {
    SceneObject* doomed = Make("doomed");
    SceneObject* kept = Make("kept");
    bool completed = false;
    TweenHandle onDoomed = Tween::Move(doomed, {10.0f, 0.0f, 0.0f}, 0.1f).OnComplete([&] { completed = true; });
    float owned = 0.0f;
    TweenHandle ownedByDoomed = Tween::Value<float>(
        0.0f, 1.0f, 0.1f, [&](const float& v) { owned = v; }, doomed);
    TweenHandle onKept = Tween::Move(kept, {10.0f, 0.0f, 0.0f}, 0.1f);
    // Two frames are 0.04 s of 0.1, so the three tweens are still under way when their target goes
    // or they are killed.
    Frames(2);
    const float ownedWhenDestroyed = owned;
    Destroy(doomed);
    onKept.Kill();
    const Vector3 keptWhenKilled = kept->position();
    // Ten more frames would carry a surviving tween past its end, so unchanged values show that it
    // stopped; the completion callback must stay silent too.
    Frames(10);
    EXPECT_FALSE(onDoomed.IsActive());
    EXPECT_FALSE(ownedByDoomed.IsActive());
    EXPECT_FALSE(onKept.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(owned, ownedWhenDestroyed);
    EXPECT_EQ(kept->position(), keptWhenKilled);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    SceneObject* gone = Make("gone");
    Destroy(gone);  // still in memory until the phase ends, but no longer alive
    EXPECT_FALSE(Tween::Move(gone, {}, 1.0f).IsActive()) << "no tween starts on a destroyed object";
}

class PulseOnFirstUpdate : public Component {
protected:
    void Update() override {
        // Frame 1 occurs once after a reset, so one tween starts. It takes its first step in frame
        // 2, giving 1, 1.5 and 2 over three frames.
        if (Time::frameCount == 1) Tween::Scale(gameObject(), 2.0f, 0.04f).SetEase(Ease::Linear);
    }
};

TEST_F(CoreTest, TweenStartedDuringAFrameEndsItsDurationLater) {
    SceneObject* o = Make("o");
    o->AddComponent<PulseOnFirstUpdate>();
    Frames(1);
    EXPECT_EQ(o->localScale, Vector3::one()) << "no time has passed for it in its own frame";
    Frames(1);
    EXPECT_EQ(o->localScale, Vector3(1.5f, 1.5f, 1.5f));
    Frames(1);
    EXPECT_EQ(o->localScale, Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(CoreTest, OnCompleteCanChainTheNextTween) {
    SceneObject* o = Make("o");
    // The callback runs in the second frame. The new tween must not step in that same frame, or
    // the scale would no longer read 2 there.
    Tween::Scale(o, 2.0f, 0.04f).OnComplete([o] { Tween::Scale(o, 1.0f, 0.04f); });
    Frames(2);
    EXPECT_EQ(o->localScale, Vector3(2.0f, 2.0f, 2.0f));
    Frames(1);  // the chained tween was created in the frame before: this is its first step
    EXPECT_GT(o->localScale.x, 1.0f);
    EXPECT_LT(o->localScale.x, 2.0f);
    Frames(1);
    EXPECT_EQ(o->localScale, Vector3::one());
}

}  // namespace
}  // namespace coretest
