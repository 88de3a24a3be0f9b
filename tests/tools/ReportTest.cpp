// `quellix-engine report`, run as a designer runs it: the page, its plots and the CSV files behind them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools/ToolProcess.h"

namespace tools {

using support::ScratchFolder;

namespace {

// Binary mode keeps the bytes as they are on disk, which the PNG checks and the byte-for-byte
// comparison rely on. A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
    // Keyed by bare file name and kept sorted, so two folders compare equal whatever their paths
    // and whatever order the directory lists its entries in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = Read(entry.path().string());
    return files;
}

// A CSV file's rows below its header, as whole numbers where the cells are numbers (other cells 0).
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // The first line fills the header because the header is still empty then; each later line adds
    // a row. "score,deals" followed by "120,9" gives header {score, deals} and one row {120, 9}.
    // Quotes have no special meaning: every comma splits.
    static Csv Parse(const std::string& text) {
        Csv csv;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cells;
            std::istringstream cellsIn(line);
            // getline yields no cell after a trailing comma, so "5,7," has two cells, not three.
            for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
            (csv.header.empty() ? csv.header : csv.rows.emplace_back()) = cells;
        }
        return csv;
    }
    // The value of `column` in every row.
    std::vector<long long> Column(const std::string& column) const {
        // An unknown column name gives an index one past the header, so rows of the header's
        // length yield -1 below instead of being read out of bounds.
        const size_t at = static_cast<size_t>(std::find(header.begin(), header.end(), column) - header.begin());
        std::vector<long long> values;
        for (const auto& row : rows) values.push_back(at < row.size() ? std::atoll(row[at].c_str()) : -1);
        return values;
    }
};

// The 0LL start value makes accumulate add in long long; a plain 0 would add in int.
long long Sum(const std::vector<long long>& values) { return std::accumulate(values.begin(), values.end(), 0LL); }

std::vector<std::string> Args(int size, int games, int seed, const std::string& out) {
    return {"report", "--size", std::to_string(size), "--games", std::to_string(games), "--seed", std::to_string(seed),
            "--out",  out};
}

// The parameter is the side of the board.
class ReportOfSize : public testing::TestWithParam<int> {};

// The dev build plays 8 x 8 games in milliseconds and 10 x 10 ones in about a second: a few games are
// enough to fill every plot.
int GamesFor(int size) { return size == 8 ? 24 : 2; }

TEST_P(ReportOfSize, WritesThePagePlotsAndNumbersAndTheSameFilesForTheSameSeed) {
    const int size = GetParam();
    ScratchFolder scratch;
    // The test never creates "nested", so the second run also shows that the tool makes missing
    // parent folders.
    const std::string first = scratch.Path() + "/first", second = scratch.Path() + "/nested/second";
    const ToolProcess a = ToolProcess::Run(Args(size, GamesFor(size), 11, first));
    const ToolProcess b = ToolProcess::Run(Args(size, GamesFor(size), 11, second));
    // Both runs must have succeeded before their folders are listed, so these checks end the test
    // rather than let it go on.
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Not on a terminal: no bar; and gnuplot said nothing about the script.
    EXPECT_EQ(a.err, "");
    EXPECT_NE(a.out.find("\"page\":\"" + first + "/index.html\""), std::string::npos) << a.out;
    // The summary's figures are as precise as they mean something: a median of whole numbers to the half,
    // a share to a hundredth of a percent, the wall time to the millisecond.
    const std::regex summary(
        R"(\{"games":\d+,"size":\d+,"seed":\d+,"median_score":\d+(\.\d)?,"median_deals":\d+(\.\d)?,)"
        R"("smart_share":[01](\.\d{1,4})?,"best_set_share":[01](\.\d{1,4})?,"better_set_share":[01](\.\d{1,4})?,)"
        R"("second_worst_set_share":[01](\.\d{1,4})?,"page":"[^"]*","threads":\d+,"wall_seconds":\d+(\.\d{1,3})?\}\n)");
    // regex_match has to consume all of the output, so a second line or stray text fails too. A
    // median of 412.5 passes, 412.25 does not.
    EXPECT_TRUE(std::regex_match(a.out, summary)) << a.out;

    const std::map<std::string, std::string> files = Files(first);
    std::set<std::string> names;
    for (const auto& [name, bytes] : files) {
        names.insert(name);
        EXPECT_FALSE(bytes.empty()) << name;
    }
    // Comparing whole sets catches a leftover extra file as well as a missing one.
    EXPECT_EQ(names, (std::set<std::string>{"index.html", "plots.gp", "games.csv", "scores.csv", "scores.png",
                                            "lengths.csv", "lengths.png", "deals-by-score.csv", "deals-by-score.png",
                                            "bands.csv", "bands.png"}));
    // The two runs had different output folders, so a path, or a time of writing, inside any file
    // would break this. EXPECT_TRUE is used because EXPECT_EQ would print the contents of both
    // maps, images included, on failure.
    EXPECT_TRUE(Files(second) == files) << "the same seed writes the same bytes in every file";

    const ToolProcess other = ToolProcess::Run(Args(size, GamesFor(size), 12, scratch.Path() + "/other"));
    ASSERT_EQ(other.exitCode, 0) << other.err;
    // Shows that the equality above comes from the seed and not from output that ignores it.
    EXPECT_NE(Read(scratch.Path() + "/other/games.csv"), files.at("games.csv")) << "another seed, other games";
}

// The kept check that the page shows every plot: each image it names is a file beside it that decodes
// as the PNG its name says, at the size the page gives it; every link names a file beside it.
TEST_P(ReportOfSize, EveryImageOfThePageLoadsAndEveryLinkIsAFileBesideIt) {
    const int size = GetParam();
    ScratchFolder scratch;
    const ToolProcess run = ToolProcess::Run(Args(size, GamesFor(size), 3, scratch.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Kept in a named variable because the regex iterators below point into this string while they
    // run.
    const std::string page = Read(scratch.Path() + "/index.html");

    // The "re" delimiter is needed because the pattern contains a parenthesis followed by a quote,
    // which would end a plain raw string. The attributes must stand in the order src, width,
    // height to match.
    const std::regex image(R"re(<img src="([^"]*)" width="(\d+)" height="(\d+)")re");
    std::set<std::string> shown;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), image); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        SCOPED_TRACE(name);
        shown.insert(name);
        // With a slash in it, the name could lead out of the page's folder, and the page would
        // lose its plots when the folder is moved.
        ASSERT_EQ(name.find('/'), std::string::npos) << "a file beside the page";
        ASSERT_TRUE(name.ends_with(".png"));
        const std::string png = Read(scratch.Path() + "/" + name);
        EXPECT_TRUE(png.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) << "a PNG file";
        const auto picture = platform::Texture::Decode(reinterpret_cast<const uint8_t*>(png.data()), png.size(), name);
        // Stops here on a failed decode, as the size checks below dereference the picture.
        ASSERT_NE(picture, nullptr);
        // Compared as text because the page's attributes are text: a width of 640 must be written
        // exactly "640".
        EXPECT_EQ(std::to_string(picture->width()), std::string((*it)[2]));
        EXPECT_EQ(std::to_string(picture->height()), std::string((*it)[3]));
    }
    // Keeps the loop from passing on nothing: an image tag the pattern misses leaves its name out
    // of this set.
    EXPECT_EQ(shown, (std::set<std::string>{"scores.png", "lengths.png", "deals-by-score.png", "bands.png"}));

    const std::regex link(R"re(<a href="([^"]*)")re");
    int links = 0;
    // Each target is taken relative to the page's folder, so a web address or an in-page anchor
    // would fail as well.
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it, ++links)
        EXPECT_TRUE(std::filesystem::is_regular_file(scratch.Path() + "/" + std::string((*it)[1]))) << (*it)[1];
    // Counts the links and not their distinct targets, so linking one file twice changes the
    // number.
    EXPECT_EQ(links, 6) << "the four plots' CSV files, games.csv and plots.gp";
}

// The generator names the cases "8x8" and "10x10"; GoogleTest allows only letters, digits and
// underscores there, hence no spaces.
INSTANTIATE_TEST_SUITE_P(Sizes, ReportOfSize, testing::Values(8, 10), [](const testing::TestParamInfo<int>& testInfo) {
    return std::to_string(testInfo.param) + "x" + std::to_string(testInfo.param);
});

// Runs two commands from the same seed and checks the report against play's output, then checks
// each of the report's other tables against games.csv.
TEST(Report, CountsTheGamesThatPlayPlaysForTheSameSeed) {
    constexpr int kGames = 30;
    ScratchFolder scratch;
    const ToolProcess report = ToolProcess::Run(Args(8, kGames, 40, scratch.Path()));
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const ToolProcess play =
        ToolProcess::Run({"play", "--size", "8", "--seed", "40", "--games", std::to_string(kGames)});
    ASSERT_EQ(play.exitCode, 0) << play.err;

    // Game by game, the report's games are play's.
    const Csv games = Csv::Parse(Read(scratch.Path() + "/games.csv"));
    ASSERT_EQ(games.rows.size(), size_t{kGames});
    std::istringstream lines(play.out);
    std::string line;
    for (size_t n = 0; n < games.rows.size() && std::getline(lines, line); ++n) {
        // Cells are taken by position: 0 game, 1 seed, 2 score, 3 deals, 4 pieces placed, 5 lines
        // cleared, 6 to 9 the deals by how they were chosen. Reordering the columns of games.csv
        // means changing these indices.
        const auto& row = games.rows[n];
        const std::string expected = "{\"game\":" + row[0] + ",\"score\":" + row[2] + ",\"pieces_placed\":" + row[4] +
                                     ",\"lines_cleared\":" + row[5] + ",\"deals\":" + row[3] + "}";
        EXPECT_EQ(line, expected);
        // n starts at 0, so the first row has seed 40 and the sixth has 45.
        EXPECT_EQ(row[1], std::to_string(40 + n)) << "game n is dealt from seed S + n";
        const long long byWay = std::atoll(row[6].c_str()) + std::atoll(row[7].c_str()) + std::atoll(row[8].c_str()) +
                                std::atoll(row[9].c_str());
        EXPECT_EQ(byWay, std::atoll(row[3].c_str())) << "every deal is random or from one band";
    }

    // Each distribution counts every game once, in the bin that holds it.
    const std::vector<long long> scores = games.Column("score"), deals = games.Column("deals");
    // Both tuples deduce to the same type, which the braced list requires, so one loop body can
    // check both histograms.
    for (const auto& [file, column, values] :
         {std::tuple{"scores.csv", "score", scores}, std::tuple{"lengths.csv", "deals", deals}}) {
        SCOPED_TRACE(file);
        const Csv bins = Csv::Parse(Read(scratch.Path() + "/" + file));
        // The bound columns carry the name of the measured value: "score" gives score_from and
        // score_to.
        const std::vector<long long> from = bins.Column(std::string(column) + "_from"),
                                     to = bins.Column(std::string(column) + "_to"), count = bins.Column("games");
        for (size_t b = 0; b < bins.rows.size(); ++b) {
            // Bins are half open: one from 100 to 200 holds a score of 100 but not 200, which
            // belongs to the next.
            const long long inBin =
                std::count_if(values.begin(), values.end(), [&](long long v) { return v >= from[b] && v < to[b]; });
            EXPECT_EQ(count[b], inBin) << "bin " << from[b] << " to " << to[b];
            // The first bin has no predecessor to compare with. Together with the half-open
            // bounds, touching bins mean no value falls between two bins or into both.
            if (b > 0) {
                EXPECT_EQ(from[b], to[b - 1]) << "bins follow one another";
            }
        }
        // Catches games below the first bin or above the last, which the checks of single bins
        // cannot see.
        EXPECT_EQ(Sum(count), kGames);
    }

    // Every deal is in one score band, and the smart ones in one generation band.
    const Csv byScore = Csv::Parse(Read(scratch.Path() + "/deals-by-score.csv"));
    const long long random = Sum(games.Column("random_deals"));
    EXPECT_EQ(Sum(byScore.Column("random_deals")), random);
    // With the random deals already matched, this ties the smart ones to the total number of
    // deals.
    EXPECT_EQ(Sum(byScore.Column("random_deals")) + Sum(byScore.Column("smart_deals")), Sum(deals));
    const Csv bands = Csv::Parse(Read(scratch.Path() + "/bands.csv"));
    ASSERT_EQ(bands.rows.size(), 3u);
    // The rows of bands.csv must come in this order: best, better, second worst.
    EXPECT_EQ(bands.Column("smart_deals"),
              (std::vector<long long>{Sum(games.Column("best_set_deals")), Sum(games.Column("better_set_deals")),
                                      Sum(games.Column("second_worst_set_deals"))}));
    // Without any smart deal the comparison above would hold as zeros against zeros.
    EXPECT_GT(Sum(bands.Column("smart_deals")), 0) << "8 x 8 boards get crowded: the smart generation deals";
    // The band starts are written out here, so changing them in the report's output means changing
    // this line.
    EXPECT_EQ(bands.Column("from_score"), (std::vector<long long>{0, 700, 1500}));
}

TEST(Report, DrawsABarOnATerminalOnly) {
    ScratchFolder scratch;
    const ToolProcess run = ToolProcess::RunOnTerminal(Args(8, 6, 1, scratch.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The bar is 32 characters wide and starts with a carriage return, so each drawing overwrites
    // the one before.
    EXPECT_NE(run.err.find("\r[                                ]   0%  0/6 games"), std::string::npos) << run.err;
    // The tool writes "\n"; the terminal's line discipline adds the "\r" before it.
    EXPECT_NE(run.err.find("\r[################################] 100%  6/6 games\r\n"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("6/6 games\r\n")) << "the bar ends its line, and nothing follows on the terminal";
    // Standard output is still collected in a file, so the summary stays apart from the bar.
    EXPECT_NE(run.out.find("\"games\":6"), std::string::npos) << run.out;
}

TEST(Report, WithoutGnuplotSaysSoAndWritesNothing) {
    ScratchFolder scratch;
    // This folder must not exist beforehand, or the last check could not tell that the tool
    // created nothing.
    const std::string out = scratch.Path() + "/page";
    // PATH is narrowed to the empty scratch folder, so gnuplot cannot be found there. The tool
    // itself still starts, because it is spawned by its path without a PATH search.
    const ToolProcess run = ToolProcess::Run(Args(8, 2, 1, out), "", {"PATH=" + scratch.Path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("gnuplot"), std::string::npos) << run.err;
    // The first newline must be the last character: "abc\n" has it at 3, and its size less 1 is 3.
    // The check above rules out an empty text.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace

}  // namespace tools
