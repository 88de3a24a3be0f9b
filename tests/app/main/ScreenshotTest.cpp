/*
 * Runs the built game in a child process with --screenshot and compares pixels of the picture with
 * the sprites the game draws from. A board test first writes a saved game into its own folder with
 * Store, then Shoot starts the game on that folder and loads the picture, and ExpectBoard compares
 * the centre of each cell. The folder is the only link between the two processes, so the stores
 * must be written and closed before the game starts. Further tests cover the home panel, a missing
 * display and pictures that cannot be written.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/art/SpriteFactory.h"
#include "app/scene/GameSceneBuilder.h"
#include "app/scene/SceneList.h"
#include "app/scene/ShellPanels.h"
#include "game/common/SavedGameKeys.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "tests/app/main/QuellixProcess.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// A fresh data folder whose stores hold the given cells and theme, as a saved game leaves them.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart; a folder left under
        // the same name is cleared first.
        dir =
            std::filesystem::temp_directory_path() / ("quellix-shot-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stores of a game on a board of `board` (each board size keeps its own saved game).
    void Store(const std::map<std::pair<int, int>, int>& cells, int night, int board = 10) {
        OpenSavedGames(dir.string(), board);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) Prefs::SetInt(CellKey(r, c), -1);
        // Comes after the fill with -1, which would otherwise wipe these values. The fill covers
        // 10 x 10 cells whatever the board, so values outside a smaller board can be stored too.
        for (const auto& [rc, sprite] : cells) Prefs::SetInt(CellKey(rc.first, rc.second), sprite);
        Prefs::SetInt(SavedGameKeys::kTheme, night);
        Prefs::SetInt("TheFirstTimeScore", 1);  // not a first start: the saved board stands
        // The game reads these values from another process, so they are committed and the stores
        // closed before Shoot runs.
        Prefs::CommitFrame();
        Prefs::Close();
    }

    // A bad exit code is recorded but does not stop the test, so callers check the returned
    // picture before they use it.
    std::shared_ptr<Texture> Shoot(const std::string& extra = "") {
        const std::string png = (dir / "shot.png").string();
        const QuellixProcess run =
            QuellixProcess::Run("--data-dir " + dir.string() + " --screenshot " + png + " " + extra);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return Texture::Load(png);
    }

public:
    // The screenshot pixel at the centre of cell (row, column), the canvas drawn one pixel per unit.
    static uint32_t CellPixel(const Texture& shot, int row, int column, int board) {
        // The side of a cell depends on the board size, so `board` must be the one the picture was
        // taken with. Canvas positions count from the centre with y upwards, pixels from the top
        // left with y downwards: a cell centre at (100, 50) is read at pixel (460, 590).
        const float side = GameSceneBuilder::CellSide(Vector2(720.0f, 1280.0f), board);
        const Vector2 c = GameSceneBuilder::CellCentre(row, column, board, side);
        return shot.PixelAt(int(360.0f + c.x), int(640.0f - c.y));
    }

    // The colour a sprite shows at its centre.
    static uint32_t Centre(const Sprite& sprite) {
        // Near skips the low byte, so filling it only makes the values printed on a failure
        // uniform.
        return sprite.texture()->PixelAt(sprite.rect().w / 2, sprite.rect().h / 2) | 0xffu;
    }

protected:
    std::filesystem::path dir;
};

// Compares the three upper bytes one by one and ignores the lowest. With a tolerance of 8, 0x10
// against 0x18 in one byte still passes, 0x10 against 0x19 does not.
bool Near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = int(actual >> shift & 0xff), e = int(expected >> shift & 0xff);
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

constexpr int kTolerance = 8;  // the sprite is scaled and its gradient sampled a texel or so away

// Keys are (row, column). The places are not symmetric, so a swapped row and column shows: (3, 7)
// would turn up at (7, 3). Both -1 and -7 stand for an empty cell.
const std::map<std::pair<int, int>, int> kCells{{{0, 0}, 0}, {{3, 7}, 5},  {{9, 9}, 8}, {{5, 2}, 3},
                                                {{9, 0}, 1}, {{4, 4}, -1}, {{2, 6}, -7}};

// Cells missing from `cells` or holding a negative value must show `empty`; other values index the
// piece sprites and must lie within them. A mismatch does not stop the loop, so one run reports
// all the wrong cells.
void ExpectBoard(const Texture& shot, const Sprite& empty, int board, const std::map<std::pair<int, int>, int>& cells) {
    const auto pieces = SpriteFactory::PieceSprites();
    for (int r = 0; r < board; ++r) {
        for (int c = 0; c < board; ++c) {
            const auto it = cells.find({r, c});
            const bool filled = it != cells.end() && it->second >= 0;
            const uint32_t expected =
                filled ? ScreenshotTest::Centre(pieces[size_t(it->second)]) : ScreenshotTest::Centre(empty);
            const uint32_t actual = ScreenshotTest::CellPixel(shot, r, c, board);
            EXPECT_TRUE(Near(actual, expected, kTolerance))
                << "cell " << r << "," << c << ": got " << std::hex << actual << ", expected " << expected;
        }
    }
}

TEST_F(ScreenshotTest, DayShowsSavedCellsInTheirColoursOverTheDayBackdrop) {
    Store(kCells, 0);
    const auto shot = Shoot();
    ASSERT_TRUE(shot);
    // CellPixel's fixed middle, 360 and 640, holds only for a picture of this size.
    ASSERT_EQ(shot->width(), 720);
    ASSERT_EQ(shot->height(), 1280);
    ExpectBoard(*shot, SpriteFactory::DayCell(), 10, kCells);
}

TEST_F(ScreenshotTest, NightShowsTheSameCellsOverTheNightBackdrop) {
    Store(kCells, 1);
    const auto shot = Shoot();
    ASSERT_TRUE(shot);
    // The pieces are expected in the same colours as by day; only the sprite of the empty cells
    // changes.
    ExpectBoard(*shot, SpriteFactory::NightCell(), 10, kCells);
    // The two themes' empty cells differ plainly.
    EXPECT_FALSE(Near(Centre(SpriteFactory::DayCell()), Centre(SpriteFactory::NightCell()), 60));
}

TEST_F(ScreenshotTest, EightByEightBoardReadsOnlyItsOwnCells) {
    // Row 9 and column 8 lie outside an 8 x 8 board: their values must not show anywhere.
    const std::map<std::pair<int, int>, int> cells{{{7, 7}, 2}, {{0, 3}, 6}, {{9, 9}, 4}, {{1, 8}, 4}};
    // All four values really are in the store of the 8 x 8 board, the two outside it included, so
    // the game has the chance to misread them.
    Store(cells, 0, 8);
    const auto shot = Shoot("--board 8");
    ASSERT_TRUE(shot);
    ExpectBoard(*shot, SpriteFactory::DayCell(), 8, {{{7, 7}, 2}, {{0, 3}, 6}});
}

TEST_F(ScreenshotTest, UnknownSpriteNumberLeavesTheCellEmpty) {
    // Piece numbers start at 0, so the number of colours is the first one past the end.
    const int tooLarge = int(SpriteFactory::PieceColors().size());
    Store({{{2, 2}, tooLarge}}, 0);
    const auto shot = Shoot();
    ASSERT_TRUE(shot);
    ExpectBoard(*shot, SpriteFactory::DayCell(), 10, {});
}

TEST_F(ScreenshotTest, FirstStartShowsAnEmptyBoard) {
    // Nothing is stored beforehand, so the game meets an empty folder and must come up with the
    // day theme by itself.
    const auto shot = Shoot();
    ASSERT_TRUE(shot);
    ExpectBoard(*shot, SpriteFactory::DayCell(), 10, {});
}

// The picture is taken once the home panel's buttons have popped in: Play shows at its full width.
TEST_F(ScreenshotTest, ShowsTheHomePanelWithItsButtonsSettled) {
    Vector2 play;
    {
        // The scene is also built in this process, just to ask where Play stands, so the test need
        // not repeat the layout's numbers. Its board size of 10 is the one the game uses when
        // started without --board.
        Runtime::Reset();
        HeadlessBackend backend;
        SceneList::RegisterScenes(10);
        SceneManager::LoadScene(GameSceneBuilder::kBuildIndex);
        backend.AdvanceFrame();
        SceneObject* button = ShellPanels::FindNamed(SceneManager::GetActiveScene(), "Play");
        ASSERT_NE(button, nullptr);
        play = Vector2(button->position());
        Runtime::Reset();
    }
    const auto shot = Shoot();
    ASSERT_TRUE(shot);
    const Sprite pill =
        SpriteFactory::PillButton(360, 118, SpriteFactory::AccentColor(SpriteFactory::Accent::Play, false));
    // The pill is 360 wide, so these points lie 15 inside its ends, at columns 15 and 345 of its
    // own texture. A button still below about 92 % of its size (165 / 180) would not reach them.
    for (const float dx : {-165.0f, 165.0f}) {
        const uint32_t shown = shot->PixelAt(int(360.0f + play.x + dx), int(640.0f - play.y));
        const uint32_t drawn = pill.texture()->PixelAt(int(180.0f + dx), 59) | 0xffu;
        EXPECT_TRUE(Near(shown, drawn, kTolerance)) << dx << ": " << std::hex << shown << " vs " << drawn;
    }
}

TEST(Window, MissingDisplayIsOneErrorLineAndExitCodeOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("quellix-nodisplay-" + std::to_string(::getpid()));
    // The second argument replaces the default dummy drivers and goes straight to `env`, whose -u
    // removes a variable. Without a video driver named or a display to reach, the game has to give
    // up.
    const QuellixProcess run = QuellixProcess::Run(
        "--data-dir " + dir.string(), "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("quellix: no display available"), std::string::npos) << run.errors;
}

}  // namespace

// A screenshot that does not reach its file whole is an error: one line naming the file (besides the
// debug log), exit code 1.
// The full disk is a small tmpfs in a mount namespace of its own (root only; skipped otherwise).
TEST(ScreenshotWrite, AFailedWriteIsOneLineAndExitCodeOne) {
    const auto data = std::filesystem::temp_directory_path() / ("quellix-shotwrite-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    const std::string dataDir = " --data-dir " + data.string();
    // The two targets fail at different steps: /dev/full opens but refuses the data, while a file
    // in a missing folder cannot even be opened.
    const struct {
        const char* target;
        const char* line;
    } cases[] = {
        {"/dev/full", "quellix: screenshot: cannot write /dev/full: No space left on device\n"},
        {"/nonexistent-folder/a.png",
         "quellix: screenshot: cannot write /nonexistent-folder/a.png: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const auto run = QuellixProcess::Run(dataDir + " --screenshot " + c.target);
        EXPECT_EQ(run.exitCode, 1) << c.target;
        EXPECT_EQ(run.messages(), c.line) << run.errors;
    }
    // Root may still be denied a mount namespace, in a container for example, so a harmless trial
    // run decides.
    if (::geteuid() == 0 && std::system("unshare -m true 2>/dev/null") == 0) {
        const auto full = data / "full";
        std::filesystem::create_directories(full);
        // The mount exists only inside the namespace and goes away with it, so the error text and
        // exit code are written beside it, in `data`, where the test can read them afterwards.
        const std::string command = "unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs " + full.string() +
                                    " && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + QUELLIX_BINARY + dataDir +
                                    " --screenshot " + full.string() + "/a.png 2>" + data.string() +
                                    "/err.txt; echo $? >" + data.string() + "/rc.txt'";
        // The script ends with `echo`, so this result says only that the script ran; the game's
        // own exit code is in rc.txt.
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream rc(data / "rc.txt"), err(data / "err.txt");
        std::stringstream code, text;
        code << rc.rdbuf();
        text << err.rdbuf();
        EXPECT_EQ(code.str(), "1\n");
        EXPECT_EQ(QuellixProcess::WithoutLog(text.str()),
                  "quellix: screenshot: cannot write " + full.string() + "/a.png: No space left on device\n");
    }
    std::filesystem::remove_all(data);
}

}  // namespace app
