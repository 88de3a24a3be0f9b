#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/SavedGameKeys.h"
#include "tests/game/gameflow/GameSceneFixture.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

using Cells = std::set<std::pair<int, int>>;

bool InCross(int r, int c) { return r == 3 || r == 4 || c == 3 || c == 4; }

// The hover marker on a board of cells 54 apart, every cell filled but a few.
class BombMarkerTest : public BoardFixture {
protected:
    const Cells empty{{1, 3}, {3, 4}};

    void SetUp() override {
        BoardFixture::SetUp();
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                Prefs::SetInt(CellKey(r, c), empty.count({r, c}) != 0 ? -1 : (r + c) % kSprites);
        Build();
        backend->AdvanceFrame();  // the layout has placed the cells
        ASSERT_FLOAT_EQ(Centre(0, 1).x - Centre(0, 0).x, 54.0f);
    }
    Vector3 Centre(int r, int c) const { return Cell(r, c)->gameObject()->position(); }

    // Every filled cell of the block around `marked` dims to alpha 0.4 in its own colour; every other
    // filled cell shows at full alpha, and the empty cells stay transparent.
    void ExpectMarked(Vector2 marked, size_t dimmedCount) const {
        size_t dimmed = 0;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                const Color shown = Cell(r, c)->image->color;
                if (empty.count({r, c}) != 0) {
                    EXPECT_EQ(shown, Color(0.0f, 0.0f, 0.0f, 0.0f)) << r << "," << c;
                    continue;
                }
                const bool inBlock =
                    marked.x >= 0.0f && std::abs(float(r) - marked.x) <= 1.0f && std::abs(float(c) - marked.y) <= 1.0f;
                EXPECT_EQ(shown, Color(1.0f, 1.0f, 1.0f, inBlock ? 0.4f : 1.0f)) << r << "," << c;
                dimmed += inBlock;
            }
        }
        EXPECT_EQ(dimmed, dimmedCount);
    }
};

TEST_F(BombMarkerTest, MarksTheBlockAroundTheFirstCellWithinThirtyUnits) {
    const struct {
        const char* name;
        int r, c;  // the icon is placed relative to this cell's centre
        Vector2 offset;  // canvas units, y up
        Vector2 expected;
        size_t dimmed;
    } cases[] = {
        {"on a cell", 6, 6, {0.0f, 0.0f}, {6, 6}, 9},
        {"exactly 30 left", 0, 0, {-30.0f, 0.0f}, {0, 0}, 4},
        {"just over 30 left", 0, 0, {-30.01f, 0.0f}, {-1, -1}, 0},
        {"exactly 30 up", 0, 5, {0.0f, 30.0f}, {0, 5}, 6},
        {"just over 30 up", 0, 5, {0.0f, 30.01f}, {-1, -1}, 0},
        {"corner, 30 out both ways", 9, 9, {30.0f, -30.0f}, {9, 9}, 4},
        // Midway between two or four cells all lie within 30: the first row by row wins, and the block
        // around it holds the two empty cells, which stay as they are.
        {"between two in a row", 2, 3, {27.0f, 0.0f}, {2, 3}, 7},
        {"between two in a column", 2, 3, {0.0f, -27.0f}, {2, 3}, 7},
        {"between four", 2, 3, {27.0f, -27.0f}, {2, 3}, 7},
        {"far off the board", 0, 0, {-400.0f, 0.0f}, {-1, -1}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from the previous one's marker: a new hover lifts it first.
        const Vector3 at = Centre(test.r, test.c) + Vector3(test.offset.x, test.offset.y, 0.0f);
        EXPECT_EQ(board->CheckBoomPosition(at), test.expected);
        ExpectMarked(test.expected, test.dimmed);
    }
}

TEST_F(BombMarkerTest, LiftingTheMarkerRestoresFullAlpha) {
    ASSERT_EQ(board->CheckBoomPosition(Centre(2, 3)), Vector2(2, 3));
    board->SetCollorNoBoom();
    ExpectMarked(Vector2(-1, -1), 0);
}

// The bomb's clears in the real game scene: its store, its engine and its score keeper. The game is
// restored from the store and left on the home panel, so no deal or game-over test interferes.
class BombClearTest : public GameSceneFixture {
protected:
    static constexpr int32_t kScore = 1234;

    // A fresh app on an empty data folder, its saved game holding `filled`, opened on a board of m.
    void OpenWith(int m, const Cells& filled) {
        EndApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
        SaveGame({{1, 0, "."}, {1, 1, "."}, {1, 2, "."}}, kScore, kScore);
        for (const auto& [r, c] : filled) SaveCell(r, c, (r * 3 + c) % 5);
        Open(m);
        M = m;
        for (int r = 0; r < M; ++r)
            for (int c = 0; c < M; ++c) ASSERT_EQ(Cell(r, c)->IsBlock, filled.count({r, c}) != 0) << r << "," << c;
        ASSERT_EQ(driver->BackEnd->GetScore(), kScore);
    }
    static Cells All(int m) {
        return Where(m, [](int, int) { return true; });
    }
    template <class F>
    static Cells Where(int m, F&& keep) {
        Cells cells;
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c)
                if (keep(r, c)) cells.insert({r, c});
        return cells;
    }

    // The view, the store and the engine each hold exactly `filled` (with the colours OpenWith saved);
    // the engine's cells outside an 8 x 8 board stay filled; the score is where it was.
    void ExpectBoard(const Cells& filled) const {
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                if (r >= M || c >= M) {
                    EXPECT_TRUE(EngineFilled(r, c));
                    continue;
                }
                const bool full = filled.count({r, c}) != 0;
                EXPECT_EQ(Cell(r, c)->IsBlock, full);
                EXPECT_EQ(Prefs::GetInt(CellKey(r, c), -99), full ? (r * 3 + c) % 5 : -1);
                EXPECT_EQ(EngineFilled(r, c), full);
            }
        }
        EXPECT_EQ(driver->BackEnd->GetScore(), kScore);
        EXPECT_EQ(ScoreManager::ScoreManagerIns->GetNowScore(), kScore);
        EXPECT_EQ(ScoreManager::ScoreManagerIns->ScoreTx->text, std::to_string(kScore));
    }
    std::vector<OneSquare*> CellsOf(const Cells& cells) const {
        std::vector<OneSquare*> found;
        for (const auto& [r, c] : cells) found.push_back(Cell(r, c));  // row by row: the set's order
        return found;
    }
    SceneObject* Debris(int r, int c) const { return Cell(r, c)->chil.get(); }

    int M = 10;
};

TEST_F(BombClearTest, CrossClearEmptiesRowsAndColumnsThreeAndFour) {
    const struct {
        const char* name;
        int m;
        Cells filled;
        size_t emptied;
    } cases[] = {
        {"full 10 x 10", 10, All(10), 36},
        {"full 8 x 8", 8, All(8), 28},
        {"only outside the cross", 10, Where(10, [](int r, int c) { return !InCross(r, c); }), 0},
        {"a few cells", 8, {{0, 3}, {3, 3}, {4, 7}, {5, 5}, {7, 4}}, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OpenWith(test.m, test.filled);
        board->DestroyCross();
        const Cells left = Where(test.m, [&](int r, int c) { return test.filled.count({r, c}) && !InCross(r, c); });
        Cells emptied;
        for (const auto& cell : test.filled)
            if (!left.count(cell)) emptied.insert(cell);
        ASSERT_EQ(emptied.size(), test.emptied);
        EXPECT_EQ(board->lisDestroy, CellsOf(emptied));
        for (const auto& [r, c] : emptied) EXPECT_TRUE(Cell(r, c)->animation->IsPlaying("Eat")) << r << "," << c;
        ExpectBoard(left);
        // The next clear finds nothing left in the cross and starts its own list.
        board->DestroyCross();
        EXPECT_TRUE(board->lisDestroy.empty());
        backend->AdvanceSeconds(1.0f);
        ExpectBoard(left);
    }
}

TEST_F(BombClearTest, BlockClearEmptiesOnlyFilledCellsOnTheBoard) {
    const struct {
        const char* name;
        int m, x, y;
        Cells filled;
        Cells emptied;
    } cases[] = {
        {"nothing under the bomb", 10, -1, 5, All(10), {}},
        {"top right corner of 10 x 10", 10, 0, 9, All(10), {{0, 8}, {0, 9}, {1, 8}, {1, 9}}},
        {"right edge of 8 x 8", 8, 4, 7, All(8), {{3, 6}, {3, 7}, {4, 6}, {4, 7}, {5, 6}, {5, 7}}},
        {"inside, with empty cells", 10, 5, 5, {{4, 4}, {5, 6}, {6, 5}, {7, 7}}, {{4, 4}, {5, 6}, {6, 5}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OpenWith(test.m, test.filled);
        board->Destroy3x3Matrix(test.x, test.y);
        Cells left = test.filled;
        for (const auto& cell : test.emptied) left.erase(cell);
        ExpectBoard(left);
        for (const auto& [r, c] : test.emptied) EXPECT_EQ(Cell(r, c)->image->color.a, 0.0f) << r << "," << c;
        for (int r = 0; r < test.m; ++r)
            for (int c = 0; c < test.m; ++c)
                EXPECT_EQ(Debris(r, c)->activeSelf(), test.emptied.count({r, c}) != 0) << r << "," << c;
    }
}

// Each emptied cell's debris shows the cell's sprite and flies off for 0.7 s, turning and shrinking
// as drawn; then it is back at the cell's centre and hidden, ready for the next flight.
TEST_F(BombClearTest, DebrisFliesOffAndIsBackHiddenAfterSevenTenths) {
    OpenWith(10, All(10));
    const Cells block{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}};
    std::vector<Sprite> sprites;
    for (const auto& [r, c] : block) {
        ASSERT_EQ(Cell(r, c)->gameObject()->GetChild(0), Debris(r, c));
        sprites.push_back(Cell(r, c)->colorBoomSquare);
    }
    board->Destroy3x3Matrix(5, 5);
    backend->AdvanceSeconds(0.05f);
    std::vector<float> sideways;
    size_t n = 0;
    for (const auto& [r, c] : block) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        SceneObject* debris = Debris(r, c);
        Image* image = debris->GetComponent<Image>();
        EXPECT_TRUE(debris->activeSelf());
        EXPECT_EQ(image->sprite, sprites[n++]);
        EXPECT_GT(image->color.a, 0.0f);
        EXPECT_LT(image->color.a, 1.0f);
        EXPECT_EQ(image->size, Cell(r, c)->image->size);
        // On the way up the arc, beside the cell, short of its top.
        const Vector3 at = debris->localPosition;
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, 150.0f);
        EXPECT_GT(std::abs(at.x), 0.0f);
        EXPECT_LT(std::abs(at.x), 99.0f);
        sideways.push_back(at.x);
    }
    backend->AdvanceSeconds(0.6f);
    for (const auto& cell : block) EXPECT_TRUE(Debris(cell.first, cell.second)->activeSelf());
    backend->AdvanceSeconds(0.1f);
    n = 0;
    for (const auto& [r, c] : block) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        SceneObject* debris = Debris(r, c);
        EXPECT_FALSE(debris->activeSelf());
        EXPECT_EQ(debris->localPosition, Vector3(0.0f, 0.0f, 0.0f));
        // The turn goes the way the debris flew: half a turn or more, short of a whole one.
        const float turn = debris->localEulerAngles.z * (sideways[n++] < 0.0f ? -1.0f : 1.0f);
        EXPECT_GE(turn, 180.0f);
        EXPECT_LE(turn, 359.0f);
        EXPECT_GE(debris->localScale.x, 0.5f);
        EXPECT_LE(debris->localScale.x, 1.0f);
        EXPECT_EQ(debris->GetComponent<Image>()->color.a, 0.0f);
    }
}

}  // namespace

}  // namespace game
