#include <cstdint>
#include <string>

#include "game/common/SavedGameKeys.h"
#include "tests/app/scene/ScenePixels.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace game {

namespace {

// A cleared column empties at once but plays its clear clip cell by cell from the top, 0.05 s apart,
// so its lowest cell is reached 0.45 s after the drop. The player may drop the next piece into the
// column before that.
class LineClearRefillTest : public GameSceneFixture {
protected:
    // What the screen shows at the centre of cell (r, c).
    uint32_t Drawn(int r, int c) {
        EXPECT_TRUE(backend->Render());
        return app::ScenePixels::At(*backend, CellCentre(r, c));
    }
    static uint32_t Middle(const Sprite& sprite) {
        return sprite.texture()->PixelAt(sprite.rect().w / 2, sprite.rect().h / 2) | 0xffu;
    }
};

// The piece dropped into the clearing column is in the store, in the engine and on the board of cells,
// and once every clip has ended the player sees it there.
TEST_F(LineClearRefillTest, APieceDroppedIntoAClearingColumnIsSeenWhereItLies) {
    const struct {
        const char* name;
        int row;
    } cases[] = {
        {"below the clear, not reached yet", 9},
        {"on the top cell, whose clip plays", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Prefs::DeleteAll();
        SaveGame({{1, 0, "."}, {1, 1, "."}, {1, 2, "."}});
        for (int r = 1; r < 10; ++r) SaveCell(r, 0, 2);
        Restart();
        Play();
        const uint32_t empty = Drawn(k.row, 1);  // a cell of the empty board beside the column
        DropOn(0, 0, 0, false);  // completes column 0
        ASSERT_FALSE(Cell(5, 0)->IsBlock);
        DropOn(1, k.row, 0);  // three frames later, well within the column's 0.45 s
        backend->AdvanceSeconds(1.0f);
        EXPECT_EQ(Prefs::GetInt(CellKey(k.row, 0)), 1);
        EXPECT_TRUE(EngineFilled(k.row, 0));
        EXPECT_TRUE(Cell(k.row, 0)->IsBlock);
        EXPECT_EQ(Cell(k.row, 0)->image->color, Color::white);
        const uint32_t seen = Drawn(k.row, 0);
        EXPECT_TRUE(app::ScenePixels::Near(seen, Middle(driver->SpriteOnePiece[1]), 10)) << std::hex << seen;
        EXPECT_FALSE(app::ScenePixels::Near(seen, empty, 10)) << std::hex << seen;
    }
}

}  // namespace

}  // namespace game
