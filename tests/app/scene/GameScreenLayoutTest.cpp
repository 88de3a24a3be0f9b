#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/GameScreenLayout.h"
#include "app/scene/ItemBarBuilder.h"
#include "app/scene/PromotionBuilder.h"
#include "engine/DataMatrix.h"
#include "game/ads/sdk/AdSize.h"
#include "platform/ui/RawImage.h"
#include "tests/game/gameflow/GameSceneFixture.h"

using namespace platform;

namespace app {

using namespace game;

namespace {

// A rectangle of the canvas, in world units.
struct Box {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    std::string name;

    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.name << " [" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top << "]";
}

Box BoxOf(const Graphic& graphic, const std::string& name) {
    const Vector3 at = graphic.gameObject()->position(), scale = graphic.gameObject()->lossyScale();
    const float w = graphic.size.x * scale.x * 0.5f, h = graphic.size.y * scale.y * 0.5f;
    return {at.x - w, at.x + w, at.y - h, at.y + h, name};
}

// The game screen laid out on canvases of several shapes, with both board sizes: what a player presses
// (the tray's grab areas, the item buttons) never overlaps, nothing lies in the banner's strip, the board
// stays under the score header, and every item button can be reached with a dragged piece.
class GameScreenLayoutTest : public GameSceneFixture {
protected:
    // A fresh installation on that canvas: its first tray is dealt behind the home panel.
    void OpenOn(Vector2 canvas, int boardSize) {
        EndApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
        Canvas::SetSize(canvas);
        Open(boardSize);
    }

    static SceneObject* Named(const std::string& name) {
        SceneObject* o = ShellPanels::FindNamed(SceneManager::GetActiveScene(), name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }

    // Every grab area of the tray at rest, for every shape each slot can hold.
    std::vector<Box> GrabAreas() const {
        std::vector<Box> areas;
        for (int slot = 0; slot < 3; ++slot) {
            PieceController* piece = Piece(slot);
            for (const DataMatrix::PieceTable::Entry& entry : DataMatrix::PiecesesDic) {
                piece->InitBlock(driver->SpriteOnePiece[0], entry.character, false);
                piece->gameObject()->SetPosition(piece->PositionStartPiece);
                areas.push_back(BoxOf(*piece->GetComponent<Image>(),
                                      "slot " + std::to_string(slot) + " '" + char(entry.character) + "'"));
            }
        }
        return areas;
    }

    // The cells of every shape each slot can hold, at rest.
    std::vector<Box> PieceCells() const {
        std::vector<Box> cells;
        for (int slot = 0; slot < 3; ++slot) {
            PieceController* piece = Piece(slot);
            for (const DataMatrix::PieceTable::Entry& entry : DataMatrix::PiecesesDic) {
                piece->InitBlock(driver->SpriteOnePiece[0], entry.character, false);
                piece->gameObject()->SetPosition(piece->PositionStartPiece);
                for (SceneObject* cell : piece->listOnePiece)
                    cells.push_back(BoxOf(*cell->GetComponent<Image>(), "a cell of slot " + std::to_string(slot)));
            }
            PieceManager::PiceManagerIns->NotUseGameObject();
        }
        return cells;
    }

    // The item buttons with their badges, shown or not; the bomb and its blast lie over the board.
    static std::vector<Box> BarParts() {
        std::vector<Box> parts;
        for (const char* name : ItemBarBuilder::kNames)
            for (Image* image : Named(name)->GetComponentsInChildren<Image>(true))
                parts.push_back(BoxOf(*image, std::string(name) + "/" + image->gameObject()->name));
        return parts;
    }

    static float HeaderBottom() {
        const Box plate = BoxOf(*Named("ScorePanel")->GetComponent<Image>(), "score");
        const Box trophy = BoxOf(*Named("BestIcon")->GetComponent<Image>(), "best");
        const Text* best = Named("BestText")->GetComponent<Text>();
        return std::min({plate.bottom, trophy.bottom, best->gameObject()->position().y - 0.5f * float(best->fontSize)});
    }
};

struct Screen {
    Vector2 canvas;
    int board;
};
constexpr Screen kScreens[] = {{{720, 1280}, 10}, {{720, 1560}, 10}, {{1080, 1920}, 10},
                               {{600, 1280}, 10}, {{720, 1280}, 8},  {{1080, 1920}, 8}};

TEST_F(GameScreenLayoutTest, GrabAreasItemBarBannerStripAndHeaderNeverMeet) {
    for (const Screen& k : kScreens) {
        SCOPED_TRACE(std::to_string(int(k.canvas.x)) + "x" + std::to_string(int(k.canvas.y)) + ", board " +
                     std::to_string(k.board));
        OpenOn(k.canvas, k.board);
        const float bannerTop = -k.canvas.y * 0.5f + AdSize::AnchoredAdaptiveFullWidth(k.canvas.x).height;
        const float halfWidth = k.canvas.x * 0.5f;
        const Box frame = BoxOf(*Named("Frame")->GetComponent<Image>(), "frame");
        const std::vector<Box> grabs = GrabAreas(), bar = BarParts();

        EXPECT_LT(frame.top, HeaderBottom()) << frame;
        for (const Box& grab : grabs) {
            EXPECT_GE(grab.bottom, bannerTop) << grab;
            EXPECT_GE(grab.left, -halfWidth) << grab;
            EXPECT_LE(grab.right, halfWidth) << grab;
            EXPECT_FALSE(grab.Overlaps(frame)) << grab;
            for (const Box& part : bar) EXPECT_FALSE(grab.Overlaps(part)) << grab << " and " << part;
        }
        for (const Box& part : bar) {
            EXPECT_GE(part.bottom, bannerTop) << part;
            EXPECT_GE(part.left, -halfWidth) << part;
            EXPECT_LE(part.right, halfWidth) << part;
        }
        // A piece floats 170 units above the finger: it reaches a button's centre line with the finger
        // still on the screen.
        for (const char* name : ItemBarBuilder::kNames)
            EXPECT_GE(Named(name)->position().y - PieceController::kDragLift, -k.canvas.y * 0.5f) << name;
    }
}

// The home panel frames the board between its two plates and hides the item bar and the tray under its
// lower plate; a short title plate keeps its corner buttons clear of the title.
TEST_F(GameScreenLayoutTest, HomePlatesFrameTheBoardAndCoverTheTrayAndTheBar) {
    for (const Screen& k : kScreens) {
        SCOPED_TRACE(std::to_string(int(k.canvas.x)) + "x" + std::to_string(int(k.canvas.y)) + ", board " +
                     std::to_string(k.board));
        OpenOn(k.canvas, k.board);
        ASSERT_TRUE(AwaitDeal());  // the first deal, behind the home panel, fills the cells' pool
        const Box frame = BoxOf(*Named("Frame")->GetComponent<Image>(), "frame");
        const Box title = BoxOf(*Named("TitlePlate")->GetComponent<Image>(), "title plate");
        const Box buttons = BoxOf(*Named("PnButtonHome")->GetComponent<Image>(), "buttons plate");
        EXPECT_FALSE(title.Overlaps(frame)) << title;
        EXPECT_FALSE(buttons.Overlaps(frame)) << buttons;
        // Nothing of the panel lies in the banner's strip, where a banner loaded later would cover it.
        const float strip = -k.canvas.y * 0.5f + AdSize::AnchoredAdaptiveFullWidth(k.canvas.x).height;
        EXPECT_GE(buttons.bottom, strip - 0.01f) << buttons;
        // On a canvas narrower than 700 the fitting shrinks the lower plate about its middle, and the tray
        // shows above it; the bar stays covered.
        std::vector<Box> covered = BarParts();
        if (k.canvas.x >= 700.0f)
            for (const Box& cell : PieceCells()) covered.push_back(cell);
        for (const Box& part : covered)
            EXPECT_TRUE(part.bottom >= buttons.bottom && part.top <= buttons.top && part.left >= buttons.left &&
                        part.right <= buttons.right)
                << part << " outside " << buttons;
        // The title's line where it comes to rest (its holder's place), a font size high.
        const float titleTop =
            Named("TitleHolder")->position().y + 0.5f * float(Named("Title")->GetComponent<Text>()->fontSize);
        for (const char* corner : {"ThemeButton", "SoundButton"}) {
            const Box button = BoxOf(*Named(corner)->GetComponent<Image>(), corner);
            EXPECT_TRUE(button.left >= title.left && button.right <= title.right && button.top <= title.top) << button;
            EXPECT_GE(button.bottom, titleTop) << button;
        }
    }
}

// What a player presses on the home panel's lower plate (the promotion's parts too, although they show
// later) lies on the plate and apart, the narrow canvas's smaller plate included.
TEST_F(GameScreenLayoutTest, HomeButtonsAndThePromotionLieApartOnTheirPlate) {
    for (const Screen& k : kScreens) {
        SCOPED_TRACE(std::to_string(int(k.canvas.x)) + "x" + std::to_string(int(k.canvas.y)) + ", board " +
                     std::to_string(k.board));
        OpenOn(k.canvas, k.board);
        backend->AdvanceSeconds(1.5f);  // the buttons have popped in to their full size
        const Box plate = BoxOf(*Named("PnButtonHome")->GetComponent<Image>(), "buttons plate");
        std::vector<Box> pressed;
        for (const char* name : {"Play", "Ranking", "Rating", "Settings", PromotionBuilder::kMoreAppsName})
            if (SceneObject* o = Named(name)) pressed.push_back(BoxOf(*o->GetComponent<Image>(), name));
        SceneObject* app = Named(PromotionBuilder::kButtonName)->Find("Button");
        ASSERT_NE(app, nullptr);
        pressed.push_back(BoxOf(*app->GetComponent<RawImage>(), "promoted app"));
        for (size_t i = 0; i < pressed.size(); ++i) {
            const Box& b = pressed[i];
            EXPECT_TRUE(b.left >= plate.left && b.right <= plate.right && b.bottom >= plate.bottom &&
                        b.top <= plate.top)
                << b << " outside " << plate;
            for (size_t j = i + 1; j < pressed.size(); ++j)
                EXPECT_FALSE(b.Overlaps(pressed[j])) << b << " and " << pressed[j];
        }
    }
}

}  // namespace

}  // namespace app
