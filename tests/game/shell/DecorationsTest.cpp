/*
 * Runs small scene components without a display, frame by frame, and checks what they do to
 * position, angle, scale, visibility or text. The tests build their own objects, set the public
 * fields, then advance simulated time to just before and just after an expected moment. The
 * expiring objects come from a recycler or a pool that hands the same copy out again, so their
 * timers must start afresh at each showing. Random and Time are global: the star tests seed the
 * first, and the frame rate test puts the time scale back.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/AutoDestroy.h"
#include "game/shell/AutoDestroyObject.h"
#include "game/shell/AutoDisableObject.h"
#include "game/shell/CloudsMove.h"
#include "game/shell/FpsView.h"
#include "game/shell/Rotate.h"
#include "game/shell/StarManager.h"
#include "game/shell/StartController.h"
#include "platform/pool/ObjectRecycler.h"
#include "platform/pool/SpawnPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Text.h"
#include "tests/platform/support/HeadlessFixture.h"

using namespace platform;

namespace game {

namespace {

using DecorationsTest = test::HeadlessFixture;

// A cloud under a sky 800 units wide: maxX is 400 + 300.
struct CloudCase {
    float startX;
    float afterOneStep;
};

TEST_F(DecorationsTest, ACloudDriftsLeftAndComesBackPastTheRightEdge) {
    const std::vector<CloudCase> cases = {
        {0.0f, -0.1f},
        {-699.85f, -699.95f},  // still inside -maxX after the step
        {-700.05f, 700.0f},  // below -maxX: jumps to maxX
        {-700.2f, 700.0f},
    };
    for (const CloudCase& c : cases) {
        SceneObject* sky = SceneObject::Create("Sky");
        sky->AddComponent<RectSize>(Vector2(800.0f, 300.0f));
        SceneObject* cloud = SceneObject::Create("Cloud", sky);
        cloud->AddComponent<CloudsMove>();
        cloud->SetPosition(Vector3(c.startX, 120.0f, 5.0f));
        backend->AdvanceFrame(Time::fixedDeltaTime);  // Start, then one fixed step
        // One step moves the cloud 0.1 to the left. A cloud that wraps lands on 700 itself, so the
        // wrapping step adds no drift of its own.
        EXPECT_NEAR(cloud->position().x, c.afterOneStep, 1e-3f) << "from " << c.startX;
        EXPECT_FLOAT_EQ(cloud->position().y, 120.0f);
        // The cloud was placed at z = 5: moving it keeps the height but resets the depth to 0.
        EXPECT_FLOAT_EQ(cloud->position().z, 0.0f);
        Destroy(sky);
        backend->AdvanceFrame();
    }
}

TEST_F(DecorationsTest, RotateSpinsAboutTheVerticalAxisFromTheStartingAngles) {
    SceneObject* ornament = SceneObject::Create("Ornament");
    // Starting angles other than 0 show that the spin is added to y and leaves the tilt in x and z
    // alone.
    ornament->localEulerAngles = Vector3(10.0f, 30.0f, 45.0f);
    ornament->AddComponent<Rotate>();
    backend->AdvanceSeconds(0.5f, 0.05f);
    EXPECT_NEAR(ornament->localEulerAngles.y, 30.0f + 0.5f * Rotate::kDegreesPerSecond, 1e-2f);
    EXPECT_FLOAT_EQ(ornament->localEulerAngles.x, 10.0f);
    EXPECT_FLOAT_EQ(ornament->localEulerAngles.z, 45.0f);
}

// Six stars are more than the manager lights at once, so there are some at the end of the list
// that must stay still. `stars` and StarList hold them in the same order, which lets an index
// stand for a place in the list.
class StarsTest : public test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A fixed seed makes the drawn counts repeatable, so the check that they differ can't fail
        // by chance on some runs.
        Random::InitState(7);
        manager = SceneObject::Create("Stars")->AddComponent<StarManager>();
        for (int i = 0; i < 6; ++i) {
            SceneObject* star = SceneObject::Create("Star" + std::to_string(i), manager->gameObject());
            // Stars start at scale 0, so they can't be seen until they are lit.
            star->localScale = Vector3(0.0f, 0.0f, 0.0f);
            stars.push_back(star->AddComponent<StartController>());
            manager->StarList.emplace_back(stars.back());
        }
    }
    // Compares with an earlier snapshot, one flag per star in list order. A star counts as lit
    // because it changes place when its turn comes.
    std::vector<bool> Moved(const std::vector<Vector3>& before) const {
        std::vector<bool> moved;
        for (size_t i = 0; i < stars.size(); ++i) moved.push_back(stars[i]->gameObject()->position() != before[i]);
        return moved;
    }
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> out;
        for (StartController* star : stars) out.push_back(star->gameObject()->position());
        return out;
    }

    StarManager* manager = nullptr;
    std::vector<StartController*> stars;
};

TEST_F(StarsTest, EveryFourSecondsTheFirstOneToFourStarsOfTheListTwinkle) {
    // Frame by frame for twelve periods: when do stars jump, and which ones.
    std::vector<int> litCounts;
    std::vector<Vector3> before = Positions();
    const float step = 0.05f;
    // Twelve periods of 4 s at 0.05 s come to 960 frames. The extra one covers a quotient that
    // falls just below 960 and is cut down, or a last period that ends a frame late.
    for (int frame = 1; frame <= int(12 * StarManager::kPeriod / step) + 1; ++frame) {
        backend->AdvanceFrame(step);
        const std::vector<bool> moved = Moved(before);
        before = Positions();
        if (std::find(moved.begin(), moved.end(), true) == moved.end()) continue;
        const float sincePeriod = std::fmod(Time::time + step, StarManager::kPeriod);
        // Measures the distance to the nearest multiple of the period on either side: 3.95 s gives
        // min(3.95, 0.05) = 0.05, within the 0.125 s allowed.
        EXPECT_LT(std::min(sincePeriod, StarManager::kPeriod - sincePeriod), 2.5f * step) << "at " << Time::time;
        int lit = 0;
        while (lit < int(moved.size()) && moved[lit]) ++lit;
        // `lit` is the unbroken run of moved stars from the front. If stars 0, 1 and 3 had moved,
        // lit would be 2 and star 3 would be reported here.
        for (size_t i = lit; i < moved.size(); ++i) EXPECT_FALSE(moved[i]) << "a star out of turn at " << Time::time;
        EXPECT_GE(lit, 1);
        EXPECT_LE(lit, StarManager::kMostAtOnce);
        litCounts.push_back(lit);
    }
    // One burst in each of the twelve periods; a missed period or one burst spread over two frames
    // would change the number.
    EXPECT_EQ(litCounts.size(), 12u);
    // The count is drawn anew each time, not fixed.
    EXPECT_NE(*std::min_element(litCounts.begin(), litCounts.end()),
              *std::max_element(litCounts.begin(), litCounts.end()));
}

TEST_F(StarsTest, AStarJumpsIntoTheUpperHalfSwellsToItsSizeAndShrinksAway) {
    const int halfWidth = int(Canvas::width()) / 2;
    const int halfHeight = int(Canvas::height()) / 2;
    const float maxX = float(halfWidth - StartController::kEdgeX);
    const float maxY = float(halfHeight - StartController::kEdgeY);
    manager->SetEnabled(false);  // only this test lights the star
    SceneObject* star = stars[0]->gameObject();
    const float step = 0.05f;
    // The place is random, so the bounds are tried on twenty jumps.
    for (int i = 0; i < 20; ++i) {
        stars[0]->Light(0.9f, 0.3f);
        // Read before a frame runs: Light moves the star at once, while it is still invisible, and
        // the delay holds back only the swelling.
        const Vector3 p = star->position();
        EXPECT_LE(std::abs(p.x), maxX);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, maxY);
        float largest = 0.0f;
        for (int frame = 1; frame <= 30; ++frame) {  // 1.5 s: delay 0.3, swell 0.6, shrink 0.4, margin
            backend->AdvanceFrame(step);
            // Five frames are 0.25 s, still short of the 0.3 s delay.
            if (frame <= 5) {
                EXPECT_FLOAT_EQ(star->localScale.x, 0.0f) << "before its delay";
            }
            largest = std::max(largest, star->localScale.x);
        }
        // The scale is sampled at the end of frames, so the exact top may fall between two
        // samples; hence the tolerance.
        EXPECT_NEAR(largest, 0.9f, 0.02f) << "swollen to its size";
        EXPECT_FLOAT_EQ(star->localScale.x, 0.0f) << "gone again";
    }
}

// These tests step 0.05 s at a time against a limit of 0.5 s and look at 0.45 s and 0.55 s, so a
// rounding error in the summed time can't decide the result.
class ExpiringTest : public test::HeadlessFixture {
protected:
    // A hidden template carrying `T`, with its timer set to `seconds`.
    template <class T>
    SceneObject* Template(float seconds, float T::*timer) {
        SceneObject* prefab = SceneObject::Create("Spark");
        // Hidden before the component is added, so the template isn't on show while its timer is
        // being set. The member pointer lets one helper fill LiveTime or DelTime, whichever the
        // type has.
        prefab->SetActive(false);
        prefab->AddComponent<T>()->*timer = seconds;
        return prefab;
    }
};

TEST_F(ExpiringTest, AutoDestroyGoesBackToItsRecyclerAfterItsLiveTimeEachTimeItIsShown) {
    ObjectRecycler* recycler = SceneObject::Create("Recycler")->AddComponent<ObjectRecycler>();
    recycler->prefab = Template<AutoDestroy>(0.5f, &AutoDestroy::LiveTime);
    for (int round = 0; round < 2; ++round) {
        SceneObject* spark = recycler->Take(nullptr);
        backend->AdvanceSeconds(0.45f, 0.05f);
        EXPECT_TRUE(spark->activeSelf()) << "round " << round;
        backend->AdvanceSeconds(0.1f, 0.05f);
        EXPECT_FALSE(spark->activeSelf()) << "round " << round;
        // Still 1 after the second round, so the waiting copy was taken again; a newly made one
        // would have left two waiting.
        EXPECT_EQ(recycler->waitingCount(), 1);
    }
}

TEST_F(ExpiringTest, AutoDestroyObjectIsDespawnedOnceItsTimeHasPassed) {
    SceneObject* holder = SceneObject::Create("Pool");
    SpawnPool* pool = holder->AddComponent<SpawnPool>();
    pool->prefab = Template<AutoDestroyObject>(0.5f, &AutoDestroyObject::DelTime);
    SceneObject* spark = pool->Spawn(nullptr, Vector3());
    backend->AdvanceSeconds(0.45f, 0.05f);
    EXPECT_TRUE(spark->activeSelf());
    backend->AdvanceSeconds(0.1f, 0.05f);
    EXPECT_FALSE(spark->activeSelf());
    // Spawned without a parent, the object ends up under the pool's holder, which shows that it
    // was handed back and not merely hidden.
    EXPECT_EQ(spark->parent(), holder);
    EXPECT_EQ(pool->freeCount(), 1);
}

TEST_F(ExpiringTest, AutoDestroyObjectHiddenEarlyIsDespawnedAtHidingAndItsTimerStartsAnewWhenSpawned) {
    SceneObject* holder = SceneObject::Create("Pool");
    SpawnPool* pool = holder->AddComponent<SpawnPool>();
    pool->prefab = Template<AutoDestroyObject>(0.5f, &AutoDestroyObject::DelTime);
    pool->keepAmount = 1;
    SceneObject* panel = SceneObject::Create("Panel");
    SceneObject* spark = pool->Spawn(panel, Vector3());
    // Uses up 0.2 s of the first life. If that were carried over, the second life would end after
    // 0.3 s and the check at 0.45 s below would fail.
    backend->AdvanceSeconds(0.2f, 0.05f);
    panel->SetActive(false);
    EXPECT_EQ(spark->parent(), holder) << "handed over when its panel hid";
    // Hiding a parent leaves a child's own flag as it was, so a false here comes from the despawn.
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(pool->freeCount(), 1);

    panel->SetActive(true);
    ASSERT_EQ(pool->Spawn(panel, Vector3()), spark);
    backend->AdvanceSeconds(0.45f, 0.05f);
    EXPECT_TRUE(spark->activeSelf()) << "its time runs from the new spawn";
    backend->AdvanceSeconds(0.1f, 0.05f);
    EXPECT_FALSE(spark->activeSelf());
    // Hidden but not destroyed, so the pool can hand it out again.
    EXPECT_TRUE(spark->IsAlive());
}

TEST_F(ExpiringTest, AutoDisableObjectHidesItselfAfterItsTimeEachTimeItIsShown) {
    SceneObject* notice = SceneObject::Create("Notice");
    notice->SetActive(false);
    notice->AddComponent<AutoDisableObject>()->TimeDisable = 0.5f;
    notice->SetActive(true);
    auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) backend->AdvanceFrame(0.05f);
    };
    for (int round = 0; round < 2; ++round) {
        // Eight frames are 0.4 s and four more make 0.6 s, two frames on either side of the 0.5 s
        // limit.
        frames(8);
        EXPECT_TRUE(notice->activeSelf()) << "round " << round;
        frames(4);
        EXPECT_FALSE(notice->activeSelf()) << "round " << round;
        notice->SetActive(true);
    }
    // Hidden early and shown again: the old hide is dropped, the new one counts from the new showing.
    frames(12);
    frames(6);
    notice->SetActive(false);
    notice->SetActive(true);
    frames(6);
    EXPECT_TRUE(notice->activeSelf());
    frames(6);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(DecorationsTest, FpsViewShowsTheRateOfTheLatestFrameOrPause) {
    SceneObject* overlay = SceneObject::Create("Fps");
    Text* text = overlay->AddComponent<Text>();
    FpsView* fps = overlay->AddComponent<FpsView>();
    backend->AdvanceSeconds(0.7f, 1.0f / 50.0f);
    EXPECT_EQ(fps->Label(), "FPS :50");
    EXPECT_EQ(text->text, "FPS :50");

    Time::timeScale = 0.0f;
    backend->AdvanceSeconds(0.7f, 1.0f / 50.0f);
    // The label changes even at time scale 0, so its refresh can't depend on scaled time, which
    // stands still here.
    EXPECT_EQ(text->text, "Pause");
    // The scale is global: left at 0 it would keep the label on "Pause" and stop the clocks of
    // later tests.
    Time::timeScale = 1.0f;
    backend->AdvanceSeconds(0.7f, 1.0f / 25.0f);
    EXPECT_EQ(text->text, "FPS :25");
}

TEST_F(DecorationsTest, TheRateIsRoundedToTheNearestWholeNumberHalvesToEven) {
    // The halves are exact in a float, so they test the rounding itself: 59.5 and 60.5 both give
    // 60, where rounding halves up would make the second 61.
    const std::vector<std::pair<float, std::string>> cases = {{59.4f, "FPS :59"}, {59.5f, "FPS :60"},
                                                              {60.5f, "FPS :60"}, {61.5f, "FPS :62"},
                                                              {0.0f, "FPS :0"},   {144.2f, "FPS :144"}};
    for (const auto& [rate, label] : cases) EXPECT_EQ(FpsView::RateLabel(rate), label) << rate;
}

}  // namespace

}  // namespace game
