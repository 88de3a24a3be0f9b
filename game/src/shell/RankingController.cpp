/*
 * Keeps the best scores as one text in the preferences, written as score@date pieces joined by
 * semicolons. Each change reads and parses the whole text, edits the list, sorts and cuts it, and
 * writes it back, so no list is held between calls. RecordGame also remembers the current game's
 * entry under a second key, which lets a later score of that game replace the earlier one until
 * ForgetGame drops the key. ShowRanking fills the rows from the same stored text.
 */
#include "game/shell/RankingController.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>

#include "platform/prefs/Prefs.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

namespace {

constexpr char kEntrySeparator = ';';
constexpr char kDateSeparator = '@';
// Enough for 2147483647, the largest int32_t, and few enough that the value cannot overflow the
// int64_t it is parsed into.
constexpr size_t kMaxScoreDigits = 10;
constexpr const char* kNoScore = "-";

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
    int value = 0;
    // ValidDate checks for digits first and passes four at most, so the parse succeeds and the
    // value fits.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A real calendar day written YYYY-MM-DD.
bool ValidDate(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    const std::string_view y = date.substr(0, 4), m = date.substr(5, 2), d = date.substr(8, 2);
    if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
    const std::chrono::year_month_day day{std::chrono::year(Number(y)), std::chrono::month(unsigned(Number(m))),
                                          std::chrono::day(unsigned(Number(d)))};
    // Refuses well-formed dates the calendar lacks, such as month 13 or a 30th of February.
    return day.ok();
}

// A positive score in decimal digits that fits the score's type.
bool ParseScore(std::string_view digits, int32_t& score) {
    if (!AllDigits(digits) || digits.size() > kMaxScoreDigits) return false;
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Ten digits can still be too large: 3000000000 parses but is refused here, and so is 0.
    if (value <= 0 || value > std::numeric_limits<int32_t>::max()) return false;
    score = int32_t(value);
    return true;
}

bool ParseEntry(std::string_view text, RankingController::Entry& entry) {
    const size_t at = text.find(kDateSeparator);
    if (at == std::string_view::npos) return false;
    const std::string_view date = text.substr(at + 1);
    // The score may already be written when the date fails, so the entry holds good only if this
    // function returns true.
    if (!ParseScore(text.substr(0, at), entry.score) || !ValidDate(date)) return false;
    entry.date = std::string(date);
    return true;
}

// Best first; equal scores keep their order, so the one made first stays above.
void KeepBest(std::vector<RankingController::Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    if (entries.size() > RankingController::kMaxEntries) entries.resize(RankingController::kMaxEntries);
}

}  // namespace

std::vector<RankingController::Entry> RankingController::Parse(std::string_view text) {
    std::vector<Entry> entries;
    if (text.size() > kMaxTextSize) {
        Log::Error("Ranking: the stored ranking is " + std::to_string(text.size()) +
                   " characters long; it is not read");
        return entries;
    }
    int skipped = 0;  // empty pieces between separators are no entries, and no fault
    while (!text.empty()) {
        // With no separator left, find gives npos, and min turns that into the rest of the text.
        const size_t end = std::min(text.find(kEntrySeparator), text.size());
        Entry entry;
        if (ParseEntry(text.substr(0, end), entry))
            entries.push_back(std::move(entry));
        else if (end > 0)
            ++skipped;
        // Skips the separator as well; the min covers the last piece, which has none after it.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (skipped > 0)
        Log::Error("Ranking: " + std::to_string(skipped) +
                   (skipped == 1 ? " stored entry is not a score and a date; it is"
                                 : " stored entries are not a score and a date; they are") +
                   " left out");
    KeepBest(entries);
    return entries;
}

std::string RankingController::Format(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        // Written before each entry but the first, so Parse meets no empty piece at the end.
        if (!text.empty()) text += kEntrySeparator;
        text += std::to_string(entry.score) + kDateSeparator + entry.date;
    }
    return text;
}

std::vector<RankingController::Entry> RankingController::Read() { return Parse(Prefs::GetString(kKey, "")); }

void RankingController::Record(int32_t score, const std::string& date) {
    if (score <= 0 || !ValidDate(date)) return;
    std::vector<Entry> entries = Read();
    // Added last, so the stable sort places it below older entries with the same score.
    entries.push_back({score, date});
    KeepBest(entries);
    // Writes back only what Parse accepted: pieces it skipped are gone from the store after this.
    Prefs::SetString(kKey, Format(entries));
}

// The game's earlier entry is taken out first. Equal entries cannot be told apart, and need not be:
// whichever of them goes, the ranking reads the same. An entry no longer among the ten best is not
// there to take out.
void RankingController::RecordGame(int32_t score, const std::string& date) {
    if (score <= 0 || !ValidDate(date)) return;
    Entry earlier;
    // Without a readable earlier entry, this counts as the game's first score and nothing is taken
    // out.
    if (ParseEntry(Prefs::GetString(kGameEntryKey, ""), earlier)) {
        std::vector<Entry> entries = Read();
        if (const auto found = std::find(entries.begin(), entries.end(), earlier); found != entries.end()) {
            entries.erase(found);
            Prefs::SetString(kKey, Format(entries));
        }
    }
    Record(score, date);
    // Remembered even if the score did not reach the ranking. A game recorded at 100 and then at
    // 150 has its 100 erased above and leaves only 150.
    Prefs::SetString(kGameEntryKey, Format({{score, date}}));
}

// After this, the next RecordGame adds an entry and replaces none.
void RankingController::ForgetGame() { Prefs::DeleteKey(kGameEntryKey); }

std::string RankingController::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    // Gives the day in local time, in the form ValidDate demands; its ten characters and the
    // closing zero fit the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void RankingController::ShowRanking() {
    const std::vector<Entry> entries = Read();
    for (size_t place = 0; place < rows.size(); ++place) {
        // Rows beyond the last entry are written too, which clears text left from an earlier
        // showing.
        const bool ranked = place < entries.size();
        if (Text* score = rows[place].score.get())
            score->text = ranked ? std::to_string(entries[place].score) : kNoScore;
        if (Text* date = rows[place].date.get()) date->text = ranked ? entries[place].date : "";
    }
    if (Text* hint = emptyHint.get()) hint->gameObject()->SetActive(entries.empty());
}

}  // namespace game
