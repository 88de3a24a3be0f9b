/*
 * Checks the ranking text kept in Prefs, from parsing it through recording new scores to the panel
 * that shows it. The text holds score@date entries separated by semicolons, ranked from the best
 * down and cut to ten. Record and RecordGame rewrite that text and Read parses it back, so most
 * checks go through the store; RecordGame also keeps a game tied to one entry until ForgetGame.
 * Several tests compare the whole ranking and therefore count on starting without a stored one.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/RankingController.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace game {

using Entry = RankingController::Entry;

namespace {

class RankingControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

// `count` entries, scores falling from `top`, one day apart from 2026-01-01.
std::vector<Entry> Falling(int count, int top) {
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    // The zero is padded for the first nine days only, giving 01 to 09 and then 10 onwards. Keep
    // the count at 31 or below: January has no later day, and parsing drops dates that do not
    // exist.
    for (int i = 0; i < count; ++i)
        entries.push_back({top - i, std::string("2026-01-") + (i < 9 ? "0" : "") + std::to_string(i + 1)});
    return entries;
}

TEST_F(RankingControllerTest, StoredRankingIsReadWithBounds) {
    // The entry 7@2026-12-24 is 12 characters long, so the semicolons in front fill the text to
    // exactly kMaxTextSize. The last case adds one more character, and then nothing is read, not
    // even the valid entry.
    const std::string longest = std::string(RankingController::kMaxTextSize - 12, ';') + "7@2026-12-24";
    // The bad entries each fail on their own: a score that is not a plain positive number, month
    // 13, 30 February, a two-digit year, a missing date or score, a score above 2147483647, a
    // blank after the date. The valid 6 at the end shows that reading goes on past them.
    const struct {
        const char* what;
        std::string text;
        std::vector<Entry> expected;
    } cases[] = {
        {"valid", "2480@2026-12-24;1312@2026-12-20", {{2480, "2026-12-24"}, {1312, "2026-12-20"}}},
        {"eleven entries keep the ten best", RankingController::Format(Falling(11, 500)), Falling(10, 500)},
        {"empty", "", {}},
        {"out of order is ranked", "5@2026-01-02;9@2026-01-01", {{9, "2026-01-01"}, {5, "2026-01-02"}}},
        {"equal scores keep their order", "5@2026-01-02;5@2026-01-01", {{5, "2026-01-02"}, {5, "2026-01-01"}}},
        {"bad entries are skipped",
         "x@2026-01-01;-5@2026-01-01;0@2026-01-01;+3@2026-01-01;12@2026-13-01;12@2026-02-30;12@26-01-01;12;@2026-01-01;"
         "99999999999@2026-01-01;2147483648@2026-01-01;4@2026-01-01 ;;6@2026-01-03",
         {{6, "2026-01-03"}}},
        {"largest score", "2147483647@2024-02-29", {{2147483647, "2024-02-29"}}},
        {"longest text read", longest, {{7, "2026-12-24"}}},
        {"oversized text", longest + ";", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RankingController::Parse(c.text), c.expected);
        // The same text goes through the store as well, so Read is held to the same bounds as
        // Parse.
        Prefs::SetString(RankingController::kKey, c.text);
        EXPECT_EQ(RankingController::Read(), c.expected);
    }
}

// What cannot be read of a stored ranking is left out with one line for it all, naming how much; empty
// pieces between separators are no fault.
TEST_F(RankingControllerTest, SkippedEntriesAreOneErrorLine) {
    const struct {
        std::string text;
        const char* line;  // the one error line, or nothing
    } cases[] = {
        {"2480@2026-12-24;1312@2026-12-20", nullptr},
        {";;7@2026-12-24;;", nullptr},
        {"x@2026-01-01;6@2026-01-03;12@2026-13-01;", "Ranking: 2 stored entries are"},
        {"garbage", "Ranking: 1 stored entry is"},
    };
    // In the third text the unreadable score and month 13 make two skipped entries, while the
    // empty piece after the last semicolon is not counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the error line of one text out of the count for the
        // next.
        LogCapture log;
        RankingController::Parse(c.text);
        const std::vector<std::string> errors = log.Texts(LogCapture::Level::Error);
        // This has to be an assertion that stops the test, because errors[0] is read below and
        // must exist.
        ASSERT_EQ(errors.size(), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
        }
    }
}

TEST_F(RankingControllerTest, ARankingOfAnotherTypeReadsEmptyAndIsReplacedByTheNextRecord) {
    Prefs::SetInt(RankingController::kKey, 2480);
    EXPECT_TRUE(RankingController::Read().empty());
    // Recording starts from the empty ranking just read, so the number under the key gives way to
    // a text with this single entry.
    RankingController::Record(10, "2026-12-24");
    EXPECT_EQ(Prefs::GetString(RankingController::kKey, ""), "10@2026-12-24");
}

TEST_F(RankingControllerTest, OversizedRankingIsLoggedAndNotRead) {
    LogCapture log;
    // One character over the limit is enough for the whole text to be refused, with a single error
    // line for the one read.
    Prefs::SetString(RankingController::kKey, std::string(RankingController::kMaxTextSize + 1, '1'));
    EXPECT_TRUE(RankingController::Read().empty());
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "Ranking"), 1);
}

TEST_F(RankingControllerTest, RecordKeepsTheTenBestInOrderWithTheirDates) {
    RankingController::Record(300, "2026-01-01");
    RankingController::Record(100, "2026-01-02");
    RankingController::Record(200, "2026-01-03");
    RankingController::Record(200, "2026-01-04");  // below the earlier 200
    RankingController::Record(0, "2026-01-05");  // no result
    RankingController::Record(-4, "2026-01-05");
    EXPECT_EQ(Prefs::GetString(RankingController::kKey, ""),
              "300@2026-01-01;200@2026-01-03;200@2026-01-04;100@2026-01-02");

    // Four stored entries and eight new ones make twelve, two too many: 1007 down to 1000, 300 and
    // the earlier of the two 200s remain.
    for (int i = 0; i < 8; ++i) RankingController::Record(1000 + i, "2026-02-01");
    std::vector<Entry> ranking = RankingController::Read();
    ASSERT_EQ(ranking.size(), 10u);
    EXPECT_EQ(ranking.front(), (Entry{1007, "2026-02-01"}));
    EXPECT_EQ(ranking.back(), (Entry{200, "2026-01-03"}));  // 200 of the 4th and 100 dropped out

    RankingController::Record(150, "2026-03-01");  // below the tenth: nothing changes
    EXPECT_EQ(RankingController::Read(), ranking);
    // 250 beats the tenth entry, 200, and pushes it out; it lands behind 300, which stays ninth.
    RankingController::Record(250, "2026-03-02");
    ranking = RankingController::Read();
    EXPECT_EQ(ranking[8], (Entry{300, "2026-01-01"}));
    EXPECT_EQ(ranking[9], (Entry{250, "2026-03-02"}));
}

// A game lost again after Continue is one entry, moved to its latest score; a new game's loss is an
// entry of its own, also when it ties with the last game's.
TEST_F(RankingControllerTest, AGameIsOneEntryUntilANewGameBegins) {
    // Record adds an entry that belongs to no running game, so this 500 stays while the game's own
    // entry moves from 300 to 755 and then past it to 1597.
    RankingController::Record(500, "2026-01-01");
    RankingController::RecordGame(300, "2026-01-02");
    RankingController::RecordGame(755, "2026-01-02");
    RankingController::RecordGame(1597, "2026-01-03");
    EXPECT_EQ(Prefs::GetString(RankingController::kKey, ""), "1597@2026-01-03;500@2026-01-01");
    RankingController::ForgetGame();
    // The score and date equal those of the last game on purpose: after ForgetGame they still make
    // a second entry. The 1600 that follows replaces only one of the two.
    RankingController::RecordGame(1597, "2026-01-03");
    RankingController::RecordGame(1600, "2026-01-03");
    EXPECT_EQ(Prefs::GetString(RankingController::kKey, ""), "1600@2026-01-03;1597@2026-01-03;500@2026-01-01");

    // The game's first score fell out of the ten best: its later one is ranked as any score is.
    Prefs::SetString(RankingController::kKey, RankingController::Format(Falling(10, 900)));
    RankingController::ForgetGame();
    // The store holds 900 down to 891, so 20 finds no place. 950 then enters at the top and pushes
    // out 891, which leaves 892 of 9 January as the last entry.
    RankingController::RecordGame(20, "2026-02-01");
    RankingController::RecordGame(950, "2026-02-01");
    const std::vector<Entry> ranking = RankingController::Read();
    EXPECT_EQ(ranking.front(), (Entry{950, "2026-02-01"}));
    EXPECT_EQ(ranking.back(), (Entry{892, "2026-01-09"}));
}

TEST_F(RankingControllerTest, RecordWithoutADateUsesToday) {
    const std::string today = RankingController::Today();
    EXPECT_TRUE(std::regex_match(today, std::regex(R"(\d{4}-\d{2}-\d{2})"))) << today;
    RankingController::Record(42);
    EXPECT_EQ(RankingController::Read(), (std::vector<Entry>{{42, today}}));
}

// The panel shows the store as it is when it opens, not as it was when it was built.
TEST_F(RankingControllerTest, PanelShowsTheRankingEachTimeItOpens) {
    SceneObject* panel = SceneObject::Create("RankingPanel");
    // The panel stays closed while it is put together, so that its first opening comes after the
    // rows and the hint are set.
    panel->SetActive(false);
    RankingController* ranking = panel->AddComponent<RankingController>();
    std::vector<Text*> scores, dates;
    for (int place = 0; place < 3; ++place) {
        scores.push_back(SceneObject::Create("Score", panel)->AddComponent<Text>());
        dates.push_back(SceneObject::Create("Date", panel)->AddComponent<Text>());
        ranking->rows.push_back({scores.back(), dates.back()});
    }
    Text* hint = SceneObject::Create("Hint", panel)->AddComponent<Text>("nothing yet");
    ranking->emptyHint = hint;

    panel->SetActive(true);
    // No frame is advanced in between: opening the panel must fill it at once. A row without an
    // entry shows a dash and an empty date.
    EXPECT_EQ(scores[0]->text, "-");
    EXPECT_EQ(dates[0]->text, "");
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    panel->SetActive(false);

    // Both scores are stored while the panel is closed, the lower one first, so the second opening
    // has to read the store again and show them by rank. The third row still has no entry.
    RankingController::Record(90, "2026-05-06");
    RankingController::Record(120, "2026-05-07");
    panel->SetActive(true);
    EXPECT_EQ(scores[0]->text, "120");
    EXPECT_EQ(dates[0]->text, "2026-05-07");
    EXPECT_EQ(scores[1]->text, "90");
    EXPECT_EQ(scores[2]->text, "-");
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

}  // namespace

}  // namespace game
