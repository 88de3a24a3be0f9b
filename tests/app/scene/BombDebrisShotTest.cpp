#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/scene/ScenePixels.h"
#include "tests/app/scene/ShotsFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// The bomb's 3 x 3 clear caught mid-flight in both themes, drawn one pixel per canvas unit and written
// to <build>/artifacts/shots to be looked at.
class BombDebrisShotTest : public ShotsFixture {
protected:
    // A patch of cells rows 3 to 7, columns 2 to 7, no line full, shown after the reveal.
    void StartGame() {
        SaveGame({{1, 0, "O"}, {1, 3, "."}, {1, 2, "H"}}, 120, 480);
        for (int r = 3; r <= 7; ++r)
            for (int c = 2; c <= 7; ++c) SaveCell(r, c, (r + c) % 5);
        Open();
        Play();
        backend->AdvanceSeconds(1.0f);
    }

    struct Flying {
        int r, c;  // the cell it flew from
        SceneObject* debris;
    };
    std::vector<Flying> Flights(int x, int y) const {
        std::vector<Flying> flying;
        for (int r = x - 1; r <= x + 1; ++r)
            for (int c = y - 1; c <= y + 1; ++c) flying.push_back({r, c, Cell(r, c)->chil.get()});
        return flying;
    }
    // The filled cell whose square holds a world point, as (row, column) in one number; -1 for none.
    int FilledCellAt(Vector2 world) const {
        const float half = (PieceController::SizeOnePiecese - 2.0f) * 0.5f;
        for (int r = 0; r < SquareController::MaxSquare; ++r)
            for (int c = 0; c < SquareController::MaxSquare; ++c) {
                const Vector2 d = world - CellCentre(r, c);
                if (Cell(r, c)->IsBlock && std::abs(d.x) < half && std::abs(d.y) < half) return r * 10 + c;
            }
        return -1;
    }
    static bool CoveredByAnother(const std::vector<Flying>& flying, const Flying& one, Vector2 world) {
        for (const Flying& other : flying)
            if (other.debris != one.debris && other.debris->GetComponent<Image>()->Contains(world)) return true;
        return false;
    }
    // At the centre of each piece of debris alone over a filled cell: the debris's sprite, at its
    // alpha, over what the board shows there without it. Returns how many lay over a filled cell that
    // the board draws after the cell the debris came from.
    int ExpectDebrisOverTheBoard(const std::vector<Flying>& flying) {
        int overLaterCells = 0;
        for (const Flying& one : flying) {
            const Vector2 at(one.debris->position());
            const int under = FilledCellAt(at);
            if (under < 0 || CoveredByAnother(flying, one, at)) continue;
            SCOPED_TRACE("debris of " + std::to_string(one.r) + "," + std::to_string(one.c));
            Image* image = one.debris->GetComponent<Image>();
            const uint32_t shown = ScenePixels::At(*backend, at);
            one.debris->SetActive(false);
            const uint32_t without = ScenePixels::At(*backend, at);
            one.debris->SetActive(true);
            const uint32_t piece = ScenePixels::OfSprite(image->sprite, at, at);
            const float a = image->color.a;
            EXPECT_GT(a, 0.2f);  // still plainly visible
            uint32_t expected = 0xffu;
            for (int shift = 8; shift < 32; shift += 8) {
                const float below = float(without >> shift & 0xff), above = float(piece >> shift & 0xff);
                expected |= uint32_t(std::lround(below + (above - below) * a)) << shift;
            }
            EXPECT_TRUE(ScenePixels::Near(shown, expected, 10)) << std::hex << shown << " " << expected;
            overLaterCells += under > one.r * 10 + one.c;
        }
        return overLaterCells;
    }
};

TEST_F(BombDebrisShotTest, DebrisFliesOverTheFilledCellsInDayAndNight) {
    std::filesystem::create_directories(ShotsFolder());
    for (const bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        FreshApp(night);
        StartGame();
        board->Destroy3x3Matrix(5, 5);
        backend->AdvanceSeconds(0.2f);  // falling past the cells below the block
        const std::string name = std::string("bomb-debris-") + (night ? "night" : "day") + ".png";
        const std::filesystem::path png = ShotsFolder() / name;
        EXPECT_TRUE(backend->WritePng(png.string()));
        std::cout << "shot: " << png.string() << "\n";
        EXPECT_GE(ExpectDebrisOverTheBoard(Flights(5, 5)), 1);
    }
}

}  // namespace

}  // namespace app
