/*
 * Writes the stored best score into its own text on each enable, so a screen shown again reads the
 * current value.
 */
#include "game/shell/HomeBestScore.h"

#include <string>

#include "game/gameflow/ScoreManager.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace game {

void HomeBestScore::OnEnable() {
    if (Text* text = GetComponent<Text>())
        text->text = "Best score: " + std::to_string(ScoreManager::ReadBounded(ScoreManager::BESTSCORE));
}

}  // namespace game
