#include "tools/ReportFigures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tools/Histogram.h"
#include "tools/Spread.h"

namespace {

using GameBrixoCore::DealChoice;

}  // namespace

void PrintTo(const Histogram::Bin& bin, std::ostream* os) { *os << "[" << bin.from << ", " << bin.to << "): " << bin.count; }

namespace {

TEST(Histogram, TakesTheNarrowestRoundWidthThatFitsTheBins) {
    struct Case {
        int64_t low, high;
        int maxBins;
        int64_t width;
    };
    for (const Case& c : {Case{0, 0, 20, 1}, Case{0, 19, 20, 1}, Case{0, 20, 20, 2}, Case{0, 99, 20, 5},
                          Case{0, 100, 20, 10}, Case{1000, 1999, 20, 50}, Case{1000, 2000, 20, 100},
                          Case{123040, 830833, 20, 50000}}) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high << " in " << c.maxBins);
        EXPECT_EQ(Histogram::RoundWidth(c.low, c.high, c.maxBins), c.width);
    }
}

TEST(Histogram, CountsEachValueInTheBinFromItsFloor) {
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

GameResult Game(int32_t score, std::vector<GameResult::Deal> deals) {
    GameResult game;
    game.score = score;
    game.deals = static_cast<int32_t>(deals.size());
    game.dealLog = std::move(deals);
    return game;
}

TEST(ReportFigures, SortsEveryDealByItsScoreAndTheWayItWasChosen) {
    const DealChoice random{}, best{true, 0}, better{true, 1}, secondWorst{true, 2};
    const std::vector<GameResult> games{
        Game(1700, {{0, random}, {650, best}, {700, better}, {1499, better}, {1500, secondWorst}}),
        Game(40, {{0, random}, {19, random}}),
    };
    const ReportFigures f = ReportFigures::Of(games);
    EXPECT_EQ(f.games, 2);
    EXPECT_EQ(f.deals.random, 3);
    EXPECT_EQ(f.deals.bands, (std::array<int64_t, 3>{1, 2, 1}));
    EXPECT_EQ(f.deals.Smart(), 4);
    EXPECT_DOUBLE_EQ(f.score.median, 870);
    EXPECT_DOUBLE_EQ(f.length.median, 3.5);
    // The highest deal score, 1500, takes bands of 100 from 0: 16 of them.
    ASSERT_EQ(f.dealsByScore.size(), 16u);
    const auto band = [&f](size_t i) { return std::pair{f.dealsByScore[i].random, f.dealsByScore[i].smart}; };
    EXPECT_EQ(band(0), (std::pair<int64_t, int64_t>{3, 0}));
    EXPECT_EQ(band(6), (std::pair<int64_t, int64_t>{0, 1}));
    EXPECT_EQ(band(7), (std::pair<int64_t, int64_t>{0, 1})) << "700 starts a band";
    EXPECT_EQ(band(14), (std::pair<int64_t, int64_t>{0, 1}));
    EXPECT_EQ(band(15), (std::pair<int64_t, int64_t>{0, 1}));
    EXPECT_EQ(f.dealsByScore[15].from, 1500);
    EXPECT_EQ(f.dealsByScore[15].to, 1600);
}

TEST(ReportFigures, RefusesASmartDealFromNoScoreRange) {
    EXPECT_THROW(ReportFigures::Of({Game(10, {{10, DealChoice{true, -1}}})}), std::logic_error);
    EXPECT_THROW(ReportFigures::Of({Game(10, {{10, DealChoice{true, 3}}})}), std::logic_error);
}

}  // namespace
