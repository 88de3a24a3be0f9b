#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/Text.h"

namespace game {

// The local ranking: the ten best final scores with the day each was made, kept under one preference
// key ("Ranking") as a compact text, best first: "score@YYYY-MM-DD" entries separated by ";", e.g.
// "2480@2026-12-24;1312@2026-12-20".
//
// The stored text is read with bounds, whatever wrote it: a text longer than kMaxTextSize, or a key
// holding another type, reads as an empty ranking; entries that are not a positive score and a valid
// date are skipped, with one error line for them all; at most kMaxEntries entries are taken, best first.
//
// A game is one entry. A game lost with a score above 0 is ranked by the game driver's game-over
// sequence (RecordGame), which keeps the game's entry under kGameEntryKey: lost again after Continue,
// the same game's entry takes its new score, also when the app was closed between the two losses. A new
// game forgets that entry (ForgetGame), so that its own loss is an entry of its own.
//
// The component sits on the ranking panel and shows the ranking each time the panel opens.
class RankingController : public platform::Component {
public:
    struct Entry {
        int32_t score = 0;
        std::string date;  // YYYY-MM-DD
        bool operator==(const Entry&) const = default;
    };

    static constexpr const char* kKey = "Ranking";
    // The entry of the game in progress, once it has been lost: "score@YYYY-MM-DD"; none before.
    static constexpr const char* kGameEntryKey = "RankedGame";
    static constexpr size_t kMaxEntries = 10;
    // Ten entries of the longest score (10 digits) and a date, with their separators, fit well inside.
    static constexpr size_t kMaxTextSize = 256;

    // One line of the panel: the score and its date (the place number is fixed scene content).
    struct Row {
        platform::WeakRef<platform::Text> score;
        platform::WeakRef<platform::Text> date;
    };
    std::vector<Row> rows;  // by place, best first
    platform::WeakRef<platform::Text> emptyHint;  // shown while there is nothing to rank

    static std::vector<Entry> Parse(std::string_view text);
    static std::string Format(const std::vector<Entry>& entries);
    static std::vector<Entry> Read();
    // Adds a final score made on `date` and keeps the ten best; a later equal score ranks below the
    // earlier one. A score of 0 or less is not a result worth a place and changes nothing.
    static void Record(int32_t score, const std::string& date = Today());
    // The final score of the game in progress: its entry when it was lost before (and continued) is
    // replaced by this one, otherwise it is recorded as Record does.
    static void RecordGame(int32_t score, const std::string& date = Today());
    // A new game begins: the next loss is not the last one's game.
    static void ForgetGame();
    // The local date as YYYY-MM-DD.
    static std::string Today();

    void ShowRanking();

protected:
    void OnEnable() override { ShowRanking(); }
};

}  // namespace game
