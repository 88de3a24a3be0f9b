/*
 * Keeps the day or night choice in the preferences and paints the listed pictures and the title to
 * match. A button press stores the opposite theme, repaints these and then has the board recolour
 * its squares.
 */
#include "game/shell/NightOrDayImageController.h"

#include "game/common/SavedGameKeys.h"
#include "game/playfield/SquareController.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace game {

void NightOrDayImageController::ObjectNightDay::Show(const Sprite& picture) {
    SceneObject* holder = gameObjectNightDay.get();
    // An entry whose holder is gone or carries no Image is passed over.
    if (Image* image = holder != nullptr ? holder->GetComponent<Image>() : nullptr) image->sprite = picture;
}

int32_t NightOrDayImageController::getNightOrDay() const {
    // Reads as day until a theme has been stored.
    return Prefs::GetInt(SavedGameKeys::kTheme, SavedGameKeys::kDay);
}

void NightOrDayImageController::setNightOrDay(int32_t nightday) { Prefs::SetInt(SavedGameKeys::kTheme, nightday); }

void NightOrDayImageController::InitGameNightOrDay() {
    const bool night = IsNightTheme();
    for (ObjectNightDay& entry : NightDayList) {
        if (night) {
            entry.setNight();
        } else {
            entry.setDay();
        }
    }
    if (Text* title = NameGame.get()) title->color = night ? kNightTitle : kDayTitle;
}

void NightOrDayImageController::OnButtonNightOrDay() {
    setNightOrDay(IsNightTheme() ? SavedGameKeys::kDay : SavedGameKeys::kNight);
    // Must follow the store: the repaint asks IsNightTheme again and is not told the new choice.
    InitGameNightOrDay();
    if (SquareController* board = SquareController::SquareControllerIns.get()) board->setColorNightDaysOneSquare();
}

}  // namespace game
