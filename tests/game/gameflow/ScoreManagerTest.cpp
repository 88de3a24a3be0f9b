/*
 * Checks how ScoreManager starts from stored preferences and how it keeps Prefs and its on-screen
 * texts in step as the score changes. A test stores the preferences it needs and then calls Build,
 * which creates the component and runs one frame, so later checks see the values as they were
 * taken up. The integer under TheFirstTimeScore decides between writing defaults and keeping the
 * saved game, and the parameterised suite covers flags of another type. The last test builds
 * several times, resetting the runtime before each round.
 */
#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"
#include "game/gameflow/ScoreManager.h"
#include "game/playfield/SquareController.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "tests/platform/support/HeadlessFixture.h"

using namespace platform;

namespace game {

namespace {

class ScoreManagerTest : public platform::test::HeadlessFixture {
protected:
    // Preferences have to be in place before this call. The texts are attached before the frame
    // advances, so the component has them when that first frame runs.
    void Build() {
        SceneObject* o = SceneObject::Create("Score");
        score = o->AddComponent<ScoreManager>();
        score->BestTx = SceneObject::Create("Best")->AddComponent<Text>();
        score->ScoreTx = SceneObject::Create("Now")->AddComponent<Text>();
        score->ScoreGameOver = SceneObject::Create("Over")->AddComponent<Text>();
        backend->AdvanceFrame();
    }
    // Null until Build runs. The scene object owns the component, so after a runtime reset Build
    // must run again before this is used.
    ScoreManager* score = nullptr;
};

TEST_F(ScoreManagerTest, FirstRunWritesDefaultsOverTheWholeTenByTenRange) {
    // With a board of 8 during Build, the checks on rows and columns 8 and 9 show that the
    // defaults do not depend on the current board size.
    SquareController::MaxSquare = 8;
    Prefs::SetInt("NowScore", 77);  // left over without the first-run flag: overwritten
    Build();
    // The board size is static and outlives this test, so it is put back before the checks.
    SquareController::MaxSquare = 10;
    EXPECT_EQ(ScoreManager::ScoreManagerIns.get(), score);
    // The fallback -5 matches none of the expected values, so a key that was never written fails
    // instead of passing as 0 or -1.
    EXPECT_EQ(Prefs::GetInt("TheFirstTimeScore", -5), 1);
    EXPECT_EQ(Prefs::GetInt("BestScore", -5), 0);
    EXPECT_EQ(Prefs::GetInt("NowScore", -5), 0);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceActive, slot), -5), 1);
        EXPECT_EQ(Prefs::GetInt(SlotKey(SavedGameKeys::kPieceSprite, slot), -5), -1);
    }
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(Prefs::GetInt(CellKey(r, c), -5), -1);
    EXPECT_EQ(score->BestTx->text, "0");
    EXPECT_EQ(score->ScoreTx->text, "0");
}

TEST_F(ScoreManagerTest, LaterRunKeepsTheStoredGame) {
    Prefs::SetInt("TheFirstTimeScore", 1);
    Prefs::SetInt("BestScore", 900);
    Prefs::SetInt("NowScore", 120);
    // A first start would turn this 3 into -1, so it shows that no defaults were written.
    Prefs::SetInt(CellKey(0, 0), 3);
    Build();
    EXPECT_EQ(Prefs::GetInt(CellKey(0, 0)), 3);
    EXPECT_EQ(score->BestTx->text, "900");
    EXPECT_EQ(score->ScoreTx->text, "120");
    score->GameOverSetting();
    EXPECT_EQ(score->ScoreGameOver->text, "120");
}

// The flag stored as something other than an integer is a damaged flag, not a first start: the saved game
// stays as it is.
struct MistypedFlag {
    const char* name;
    // Run from the test body, when the fixture has already set up the runtime whose preferences it
    // writes.
    void (*store)();
};
void PrintTo(const MistypedFlag& flag, std::ostream* out) { *out << flag.name; }

class ScoreManagerMistypedFlagTest : public ScoreManagerTest, public ::testing::WithParamInterface<MistypedFlag> {};

TEST_P(ScoreManagerMistypedFlagTest, IsNotAFirstStart) {
    GetParam().store();
    Prefs::SetInt("BestScore", 900);
    Prefs::SetInt("NowScore", 120);
    Prefs::SetInt(CellKey(4, 5), 3);
    Build();
    EXPECT_EQ(Prefs::GetInt("BestScore"), 900);
    EXPECT_EQ(Prefs::GetInt("NowScore"), 120);
    EXPECT_EQ(Prefs::GetInt(CellKey(4, 5)), 3);
    EXPECT_EQ(score->BestTx->text, "900");
}

INSTANTIATE_TEST_SUITE_P(Flags, ScoreManagerMistypedFlagTest,
                         ::testing::Values(MistypedFlag{"Text", [] { Prefs::SetString("TheFirstTimeScore", "1"); }},
                                           MistypedFlag{"EmptyText", [] { Prefs::SetString("TheFirstTimeScore", ""); }},
                                           MistypedFlag{"Float", [] { Prefs::SetFloat("TheFirstTimeScore", 0.0f); }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ScoreManagerTest, UpdatesKeepBonusAndBestScore) {
    Build();
    struct Step {
        int32_t score, bonus, now, best;
    };
    // The bonus is the new score minus the one before it: 250 - 0 gives 250, and falling from 250
    // to 0 gives -250 while the best stays 250. In the last row -2147483648 - 251 is -2147483899,
    // and adding 2^32 gives 2147483397.
    const Step steps[] = {
        {250, 250, 250, 250},
        {250, 0, 250, 250},
        {0, -250, 0, 250},
        // The last step wraps instead of overflowing: INT32_MIN - 251.
        {250, 250, 250, 250},
        {251, 1, 251, 251},
        {INT32_MIN, 2147483397, INT32_MIN, 251},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        score->UpdateScore(s.score);
        EXPECT_EQ(score->ScoreBonus, s.bonus);
        EXPECT_EQ(score->GetScoreBonus(), s.bonus);
        EXPECT_EQ(Prefs::GetInt("NowScore"), s.now);
        EXPECT_EQ(Prefs::GetInt("BestScore"), s.best);
        EXPECT_EQ(score->ScoreTx->text, std::to_string(s.now));
        EXPECT_EQ(score->BestTx->text, std::to_string(s.best));
    }
}

// A stored score above the engine's bound is damage: it reads and shows as the bound, said in one line.
TEST_F(ScoreManagerTest, AStoredScoreAboveTheBoundReadsAsTheBound) {
    const int32_t bound = 1'000'000'000;
    // The bound itself and 12 read unchanged; one above the bound is the smallest value that is
    // cut.
    const struct {
        int32_t stored, reads;
    } cases[] = {{bound, bound}, {bound + 1, bound}, {INT32_MAX, bound}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Every case gets a fresh runtime and backend. The preferences are written after the reset
        // and before Build.
        Runtime::Reset();
        backend = std::make_unique<HeadlessBackend>();
        // Without the flag, Build would count as a first start and replace the stored scores with
        // 0.
        Prefs::SetInt("TheFirstTimeScore", 1);
        Prefs::SetInt("NowScore", c.stored);
        Prefs::SetInt("BestScore", c.stored);
        Build();
        EXPECT_EQ(score->GetNowScore(), c.reads);
        EXPECT_EQ(score->GetBestScore(), c.reads);
        EXPECT_EQ(score->ScoreTx->text, std::to_string(c.reads));
    }
}

}  // namespace

}  // namespace game
