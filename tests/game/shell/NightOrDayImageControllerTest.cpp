/*
 * Checks how the stored theme value and the day/night button decide the element pictures, the
 * title colour and, where a board exists, its squares. A test writes the theme key first if it
 * needs one, then calls BuildTheme, whose frame starts the controller, and judges the result
 * through Looks. Only a stored 1 gives night here; no key, 0 and 2 all give day.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/common/SavedGameKeys.h"
#include "game/shell/NightOrDayImageController.h"
#include "tests/game/playfield/BoardFixture.h"

using namespace platform;

namespace game {

namespace {

class NightOrDayImageControllerTest : public BoardFixture {
protected:
    using Theme = NightOrDayImageController;

    // The theme controller with two themed elements and the title, started in the next frame.
    void BuildTheme() {
        dayPicture = Sprite::Solid(Color::white, 4, 4, "dayPicture");
        nightPicture = Sprite::Solid(Color::black, 4, 4, "nightPicture");
        theme = SceneObject::Create("Theme")->AddComponent<Theme>();
        theme->NameGame = SceneObject::Create("Title")->AddComponent<Text>("Quellix");
        for (int i = 0; i < 2; ++i) {
            SceneObject* element = SceneObject::Create("Themed");
            images.push_back(element->AddComponent<Image>());
            theme->NightDayList.push_back({element, nightPicture, dayPicture});
        }
        backend->AdvanceFrame();
    }
    // True only when every picture and the title agree, so a half-switched look fails for night
    // and for day alike.
    bool Looks(bool atNight) const {
        for (Image* image : images)
            if (!(image->sprite == (atNight ? nightPicture : dayPicture))) return false;
        return theme->NameGame->color == (atNight ? Theme::kNightTitle : Theme::kDayTitle);
    }

    Theme* theme = nullptr;
    std::vector<Image*> images;
    Sprite dayPicture, nightPicture;
};

TEST_F(NightOrDayImageControllerTest, StoredThemeSetsTheLookAtStart) {
    struct Case {
        bool stored;
        int value;
        bool night;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, false}, {true, 1, true}, {true, 2, false}};
    for (const Case& k : cases) {
        // The trace shows -1 for the case in which no key is stored, to tell it from a stored 0.
        SCOPED_TRACE(k.stored ? k.value : -1);
        Prefs::DeleteAll();
        // BuildTheme appends to this list, and the new controller knows only its own two elements.
        // Without the clear, the night case would also check the day pictures left by the case
        // before.
        images.clear();
        if (k.stored) Prefs::SetInt(SavedGameKeys::kTheme, k.value);
        BuildTheme();
        EXPECT_TRUE(Looks(k.night));
    }
    EXPECT_EQ(Theme::kDayTitle, Color(89 / 255.0f, 67 / 255.0f, 51 / 255.0f, 1.0f));
    EXPECT_EQ(Theme::kNightTitle, Color(24 / 255.0f, 48 / 255.0f, 83 / 255.0f, 1.0f));
}

TEST_F(NightOrDayImageControllerTest, ButtonAlternatesTheStoredThemeAndTheLook) {
    Prefs::SetInt(SavedGameKeys::kTheme, 2);  // read as day; the button turns it into night
    BuildTheme();
    const int expected[] = {1, 0, 1};
    for (int value : expected) {
        theme->OnButtonNightOrDay();
        // The fallback -1 is none of the expected values, so a key that went missing cannot pass
        // for a stored 0.
        EXPECT_EQ(Prefs::GetInt(SavedGameKeys::kTheme, -1), value);
        EXPECT_TRUE(Looks(value == 1));
    }
}

TEST_F(NightOrDayImageControllerTest, ButtonRecoloursTheBoard) {
    Build();
    BuildTheme();
    ASSERT_EQ(Back(0, 0)->sprite, day);
    theme->OnButtonNightOrDay();
    EXPECT_EQ(Back(0, 0)->sprite, night);
    EXPECT_EQ(Back(9, 9)->sprite, night);
    EXPECT_EQ(Cell(3, 4)->color1, night);
    theme->OnButtonNightOrDay();
    EXPECT_EQ(Back(0, 0)->sprite, day);
}

TEST_F(NightOrDayImageControllerTest, ButtonWithoutBoardOnlyChangesTheLook) {
    BuildTheme();
    theme->OnButtonNightOrDay();
    EXPECT_TRUE(Looks(true));
}

}  // namespace

}  // namespace game
