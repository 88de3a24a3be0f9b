/*
 * Supplies the reminder texts as a table that is built on the first request and handed out by
 * reference afterwards. The best score is written into its text during that build, so a higher
 * score reached later does not change a table that already exists.
 */
#include "game/messaging/MessageManager.h"

#include "game/gameflow/ScoreManager.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

// The best score as score keeping holds it; its own store key when no score keeping runs.
int32_t BestScore() {
    if (ScoreManager* score = ScoreManager::ScoreManagerIns.get()) return score->GetBestScore();
    // With nothing stored the default 0 applies, and the text reads "Your Hi-Score is 0. Play and
    // break it".
    return platform::Prefs::GetInt(ScoreManager::BESTSCORE, 0);
}

}  // namespace

const MessageManager::Table& MessageManager::message() {
    if (!built) built = Build();
    return *built;
}

MessageManager::Table MessageManager::Build() {
    return {
        "Daily Challenge: Can your clear ALL the blocks in the board? \u270A \u270A \u270A",
        "Mordu time now!!! \t\u270B \u270B \u270B",
        "\u270C A day with Quellix Mordu is a good day. Enjoy it! \u270C",
        "Hello my dear \u2764. \nLet's play Quellix Mordu now!",
        "\u2B50 Daily Tip: the more line break the more score you got. Be patient!",
        "Your Hi-Score is " + std::to_string(BestScore()) + ". Play and break it",
        "Milions people play Quellix before sleeping. Do you like them?",
        "Only 50% player can pass 1000 point in the first try.\nCan you pass them?",
    };
}

}  // namespace game
