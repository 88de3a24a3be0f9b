/*
 * Writes the stored best score into the label each time it is enabled, 0 by default.
 */
#include "game/shell/HomeBestScore.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

using namespace platform;

void HomeBestScore::OnEnable() {
    if (Text* text = GetComponent<Text>()) text->text = "Best score: " + std::to_string(Prefs::GetInt("BestScore", 0));
}
