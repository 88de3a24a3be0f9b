/*
 * Checks the numbers behind the report on small hand-made inputs whose results can be worked out
 * on paper. It starts with the parts, which are round-width bins, quantiles, deal counts by score
 * and tallies by kind of deal, and ends with ReportFigures, which is built from a whole run of
 * games. Expected bins and bands are compared as whole vectors, so a missing, extra or shifted one
 * fails too.
 */
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tools/DealHistogram.h"
#include "tools/DealTally.h"
#include "tools/Histogram.h"
#include "tools/ReportFigures.h"
#include "tools/Spread.h"

namespace tools {

namespace {

using GameBrixoCore::DealChoice;

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, which doesn't search an unnamed
// namespace. Both overloads therefore stand directly in tools; inside the unnamed one, a failure
// would print raw bytes.
void PrintTo(const Histogram::Bin& bin, std::ostream* os) {
    *os << "[" << bin.from << ", " << bin.to << "): " << bin.count;
}
void PrintTo(const DealHistogram::Band& band, std::ostream* os) {
    *os << "[" << band.from << ", " << band.to << "): " << band.random << " random, " << band.smart << " smart";
}

namespace {

TEST(Histogram, TakesTheNarrowestRoundWidthThatFitsTheBins) {
    struct Case {
        int64_t low, high;
        int maxBins;
        int64_t width;
    };
    // Widths go 1, 2, 5, 10 and so on, and both ends need a bin. 0 to 19 fills 20 bins of 1, while
    // 0 to 20 would need 21, so the width becomes 2. In the last case 20000 would take 36 bins and
    // 50000 takes 15.
    for (const Case& c :
         {Case{0, 0, 20, 1}, Case{0, 19, 20, 1}, Case{0, 20, 20, 2}, Case{0, 99, 20, 5}, Case{0, 100, 20, 10},
          Case{1000, 1999, 20, 50}, Case{1000, 2000, 20, 100}, Case{123040, 830833, 20, 50000}}) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high << " in " << c.maxBins);
        EXPECT_EQ(Histogram::RoundWidth(c.low, c.high, c.maxBins), c.width);
    }
}

TEST(Histogram, CountsEachValueInTheBinFromItsFloor) {
    // Unsorted on purpose. 40, 49 and 50 share the bin from 40, and the empty input further down
    // gives no bins.
    const std::vector<int64_t> values{49, 0, 25, 50, 40};
    using Bin = Histogram::Bin;
    // Width 20 is the first round width that covers 0..50 in four bins or fewer.
    EXPECT_EQ(Histogram::Of(values, 4), (std::vector<Bin>{{0, 20, 1}, {20, 40, 1}, {40, 60, 3}}));
    const std::vector<int64_t> high{1203, 1250, 1399};
    EXPECT_EQ(Histogram::Of(high, 2), (std::vector<Bin>{{1200, 1300, 2}, {1300, 1400, 1}}))
        << "the first bin starts at the multiple of the width below the least";
    EXPECT_TRUE(Histogram::Of({}, 20).empty());
}

TEST(Spread, ReadsQuantilesBetweenTheSortedValues) {
    struct Case {
        std::vector<int64_t> values;
        Spread spread;
    };
    // A quantile q sits at position q * (n - 1) of the sorted values, interpolated between
    // neighbours: for 1, 2, 3, 4 the lower quartile is at 0.75, giving 1.75.
    for (const Case& c : {Case{{5}, {5, 5, 5, 5, 5}}, Case{{4, 1, 3, 2}, {1, 1.75, 2.5, 3.25, 4}},
                          Case{{10, 0, 30, 20, 40}, {0, 10, 20, 30, 40}}}) {
        const Spread s = Spread::Of(c.values);
        EXPECT_DOUBLE_EQ(s.low, c.spread.low);
        EXPECT_DOUBLE_EQ(s.lowerQuartile, c.spread.lowerQuartile);
        EXPECT_DOUBLE_EQ(s.median, c.spread.median);
        EXPECT_DOUBLE_EQ(s.upperQuartile, c.spread.upperQuartile);
        EXPECT_DOUBLE_EQ(s.high, c.spread.high);
    }
}

DealHistogram Of(const std::vector<std::pair<int32_t, bool>>& deals) {
    DealHistogram histogram;
    for (const auto& [score, smart] : deals) histogram.Add(score, smart);
    return histogram;
}

using Band = DealHistogram::Band;

TEST(DealHistogram, CountsDealsInBandsOfAnyMultipleOfItsBins) {
    const DealHistogram h = Of({{0, false}, {650, true}, {700, true}, {1499, false}, {1500, true}, {99, false}});
    EXPECT_EQ(h.BinWidth(), 1);
    EXPECT_EQ(h.Highest(), 1500);
    // A band includes its lower end and excludes its upper one: 700 opens the second band, and
    // 1499 falls in the third.
    EXPECT_EQ(h.Bands(700), (std::vector<Band>{{0, 700, 2, 1}, {700, 1400, 0, 1}, {1400, 2100, 1, 1}}));
    EXPECT_EQ(h.Bands(1000), (std::vector<Band>{{0, 1000, 2, 2}, {1000, 2000, 1, 1}}));
    EXPECT_TRUE(DealHistogram().Bands(10).empty());
}

TEST(DealHistogram, WidensItsBinsTenfoldForHighScoresAndStaysExact) {
    DealHistogram h = Of({{5, false}, {19999, true}});
    EXPECT_EQ(h.BinWidth(), 1) << "20000 bins of one point hold scores up to 19999";
    h.Add(20000, false);
    EXPECT_EQ(h.BinWidth(), 10);
    // Bins of 10 reach only 199999, so this score widens them again. Each old bin lies wholly
    // inside one new bin, which keeps the counts exact.
    h.Add(999999, true);
    EXPECT_EQ(h.BinWidth(), 100);
    EXPECT_EQ(h.Bands(500000), (std::vector<Band>{{0, 500000, 2, 1}, {500000, 1000000, 0, 1}}));
    EXPECT_EQ(h.Bands(100)[0], (Band{0, 100, 1, 0}));
    EXPECT_THROW(h.Bands(50), std::logic_error) << "narrower than its bins";
    EXPECT_THROW(h.Bands(150), std::logic_error) << "not a whole number of its bins";
}

TEST(DealHistogram, MergesIntoTheSameCountsAsOneFedEveryDeal) {
    const std::vector<std::pair<int32_t, bool>> low{{3, false}, {12, true}, {19000, false}};
    const std::vector<std::pair<int32_t, bool>> high{{40, true}, {250000, false}, {19999, true}};
    std::vector<std::pair<int32_t, bool>> all = low;
    all.insert(all.end(), high.begin(), high.end());
    // The low scores keep bins of 1 while 250000 forces bins of 100, so the two orders merge wide
    // into narrow and narrow into wide.
    for (bool lowFirst : {true, false}) {
        DealHistogram merged = Of(lowFirst ? low : high);
        merged.Merge(Of(lowFirst ? high : low));
        EXPECT_EQ(merged.BinWidth(), Of(all).BinWidth());
        EXPECT_EQ(merged.Highest(), 250000);
        EXPECT_EQ(merged.Bands(10000), Of(all).Bands(10000));
    }
}

TEST(DealTally, CountsEachWayAndRefusesASmartDealFromNoScoreRange) {
    DealTally tally;
    // A default choice counts as random; a smart one carries the index of its score range, 0 to 2.
    for (const DealChoice& choice : {DealChoice{}, DealChoice{true, 0}, DealChoice{true, 2}, DealChoice{true, 2}})
        tally.Add(choice);
    EXPECT_EQ(tally.random, 1);
    EXPECT_EQ(tally.bands, (std::array<int64_t, 3>{1, 0, 2}));
    EXPECT_EQ(tally.Smart(), 3);
    EXPECT_EQ(tally.All(), 4);
    EXPECT_THROW(tally.Add(DealChoice{true, -1}), std::logic_error);
    EXPECT_THROW(tally.Add(DealChoice{true, 3}), std::logic_error);
}

TEST(ReportFigures, SumsTheGamesAndBandsTheirDealsByARoundWidth) {
    PlayedGames played;
    played.games = {GameResult{1700, 0, 0, 5}, GameResult{40, 0, 0, 2}};
    played.tallies.resize(2);
    const std::vector<std::pair<int32_t, DealChoice>> first{
        {0, {}}, {650, {true, 0}}, {700, {true, 1}}, {1499, {true, 1}}, {1500, {true, 2}}};
    const std::vector<std::pair<int32_t, DealChoice>> second{{0, {}}, {19, {}}};
    for (size_t game = 0; game < 2; ++game)
        for (const auto& [score, choice] : game == 0 ? first : second) {
            // The tally keeps the score range of a smart deal, the histogram only its score and
            // whether it was smart, so the figures need both.
            played.tallies[game].Add(choice);
            played.deals.Add(score, choice.smart);
        }
    const ReportFigures f = ReportFigures::Of(played);
    EXPECT_EQ(f.games, 2);
    EXPECT_EQ(f.deals.random, 3);
    EXPECT_EQ(f.deals.bands, (std::array<int64_t, 3>{1, 2, 1}));
    EXPECT_DOUBLE_EQ(f.score.median, 870);
    // Halfway between 5 and 2, the last fields of the two games, which match the number of deals
    // listed for each.
    EXPECT_DOUBLE_EQ(f.length.median, 3.5);
    // The highest deal score, 1500, takes bands of 100 from 0: 16 of them.
    ASSERT_EQ(f.dealsByScore.size(), 16u);
    // The deals at 0, 0 and 19, from both games together.
    EXPECT_EQ(f.dealsByScore[0], (Band{0, 100, 3, 0}));
    EXPECT_EQ(f.dealsByScore[6], (Band{600, 700, 0, 1}));
    EXPECT_EQ(f.dealsByScore[7], (Band{700, 800, 0, 1})) << "700 starts a band";
    EXPECT_EQ(f.dealsByScore[14], (Band{1400, 1500, 0, 1}));
    EXPECT_EQ(f.dealsByScore[15], (Band{1500, 1600, 0, 1}));
    EXPECT_EQ(f.scores.front().from, 0);
}

}  // namespace

}  // namespace tools
