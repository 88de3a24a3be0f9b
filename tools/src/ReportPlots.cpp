/*
 * Writes the gnuplot script that turns the report's CSV files into four PNG plots. Script sets the
 * terminal and the common style once, then appends one block per plot; each block sets its own
 * frame and undoes the arrows, labels or box settings it made, so that they don't leak into the
 * next. The data stays in the CSV files, while ranges, titles and threshold lines are computed
 * here from the figures.
 */
#include "tools/ReportPlots.h"

#include <algorithm>
#include <cstdio>

#include "engine/PatternGenerate.h"
#include "tools/ReportTables.h"

namespace tools {

namespace {

using GameBrixoCore::PatternGenerate;

// Colours of the game's pieces.
constexpr const char* kBlue = "#3a70e8";
constexpr const char* kOrange = "#f79628";
constexpr const char* kGreen = "#58c450";

// Holds at most 511 characters and silently cuts the rest. The values go straight to snprintf, so
// a std::string has to be passed through c_str() and each type must match its format.
std::string Format(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Board(int32_t size) { return Format("%d × %d", size, size); }

// Title, axis labels and ranges of the next plot; every plot sets all of them.
std::string Frame(const std::string& output, const std::string& title, const std::string& x, const std::string& y,
                  const std::string& xrange, const std::string& yrange) {
    return "\nset output \"" + output + ".png\"\nset title \"" + title + "\"\nset xlabel \"" + x + "\"\nset ylabel \"" +
           y + "\"\nset xrange " + xrange + "\nset yrange " + yrange + "\n";
}

// A dashed line, labelled, at each score where the smart generation turns to a harder band, when it
// lies within [from, to) and the plot's bins (of `width`) are narrow enough to show it apart from 0.
std::string Thresholds(int64_t from, int64_t to, int64_t width) {
    std::string text;
    // Starts at 1 because entry 0 is the first band, with no earlier one to turn from. The entry
    // also serves as the arrow's and the label's tag in gnuplot.
    for (size_t entry = 1; entry < ReportFigures::kBands; ++entry) {
        const int32_t score = PatternGenerate::NormalScoreRanges[entry].minScore;
        // With bins 1000 wide, a threshold at 1000 would fall on the edge of the first bin and is
        // left out; one at 3000 is drawn if it is in range.
        if (score < from || score >= to || width >= score) continue;
        text += Format("set arrow %zu from %d, graph 0 to %d, graph 1 nohead dashtype 2 linecolor rgb \"#555555\"\n",
                       entry, score, score);
        // Each label sits 0.07 of the graph's height below the previous one, at 0.93 and then
        // 0.86, so labels of nearby thresholds don't cover each other.
        text += Format("set label %zu \"%s from %d\" at %d, graph %.2f left offset character 0.5, 0 front boxed\n",
                       entry, ReportTables::BandNames()[entry].c_str(), score, score, 1.0 - 0.07 * double(entry));
    }
    return text;
}

std::string Range(int64_t from, int64_t to) {
    return Format("[%lld:%lld]", static_cast<long long>(from), static_cast<long long>(to));
}

// Needs at least one bin, as the range runs from the first bin's start to the last one's end. The
// first bin's width stands for all of them in the threshold test.
std::string BinPlot(const std::string& name, const std::vector<Histogram::Bin>& bins, const std::string& title,
                    const std::string& x, bool thresholds) {
    const int64_t from = bins.front().from, to = bins.back().to;
    std::string text = Frame(name, title, x, "games", Range(from, to), "[0:*]") + "unset key\n";
    if (thresholds) text += Thresholds(from, to, bins.front().to - bins.front().from);
    // Columns 1 and 2 are a bin's ends and column 3 its count: a bin from 100 to 150 becomes a box
    // centred on 125 and 50 wide. The skip passes over the header row.
    text += "plot \"" + name + ".csv\" skip 1 using (($1+$2)/2):3:($2-$1) with boxes linecolor rgb \"" + kBlue +
            "\" notitle\nunset arrow\nunset label\n";
    return text;
}

// Plots a share, not a count: 30 random and 10 smart deals in a score band give a box of 25%. Like
// BinPlot, it needs at least one band.
std::string DealsByScore(const ReportFigures& f, int32_t size) {
    const int64_t to = f.dealsByScore.back().to;
    std::string text =
        Frame("deals-by-score", "Deals by the smart generation, by the score at the deal, " + Board(size),
              "score when the pieces were dealt", "smart deals (% of the deals)", Range(0, to), "[0:*]");
    text += "unset key\n" + Thresholds(0, to, f.dealsByScore.front().to);
    // A band without deals draws nothing (1/0 is no value to gnuplot).
    text +=
        "plot \"deals-by-score.csv\" skip 1 using (($1+$2)/2):($3+$4 > 0 ? 100*$4/($3+$4) : 1/0):($2-$1) with boxes "
        "linecolor rgb \"" +
        std::string(kOrange) + "\" notitle\nunset arrow\nunset label\n";
    return text;
}

std::string Bands(const ReportFigures& f, int32_t size) {
    // At least 1, so that the y range is not empty when there were no smart deals.
    const int64_t most = std::max<int64_t>(1, *std::max_element(f.deals.bands.begin(), f.deals.bands.end()));
    // Leaves room above the tallest box for its label: 800 deals give a top of 901, and none give
    // 2.
    const int64_t top = most + most / 8 + 1;
    std::string text = Frame("bands", "Smart deals by generation band, " + Board(size), "generation band",
                             "smart deals", Format("[-0.5:%.1f]", double(ReportFigures::kBands) - 0.5),
                             Format("[0:%lld]", static_cast<long long>(top)));
    text += "unset key\nset boxwidth 0.6\nset xtics scale 0\n";
    // Column 0 is gnuplot's row number, which places the boxes at 0, 1, 2 and so on. The doubled
    // percent sign is meant for gnuplot's own sprintf; this text must not go through Format, which
    // would consume it. The settings changed for this plot are restored at the end.
    text += "plot \"bands.csv\" skip 1 using 0:3:xtic(1) with boxes linecolor rgb \"" + std::string(kGreen) +
            "\" notitle, \\\n     \"\" skip 1 using 0:3:(sprintf(\"%.1f%% of smart deals\", 100*$4)) with labels "
            "offset character 0, 1 notitle\nset boxwidth\nset xtics scale default\n";
    return text;
}

}  // namespace

std::string ReportPlots::Script(const ReportFigures& figures, int32_t size) {
    std::string text =
        "# Draws the report's plots from the CSV files beside it: gnuplot " + std::string(kScript) + "\n";
    // With noenhanced, gnuplot prints characters such as '_' and '^' in titles and labels
    // literally.
    text += Format("set terminal pngcairo size %d,%d font \"DejaVu Sans,10\" noenhanced\n", kWidth, kHeight);
    // The offsets add 12% of free space above the data where the y range is open at the top. Here
    // too "%.0f" is for gnuplot, and it keeps large scores from being written with an exponent.
    text +=
        "set datafile separator \",\"\nset style fill solid 0.85 border rgb \"#ffffff\"\nset grid ytics\n"
        "set style textbox opaque noborder\nset format x \"%.0f\"\nset offsets 0, 0, graph 0.12, 0\n";
    const std::string games = Format("%lld games", static_cast<long long>(figures.games));
    // Only this histogram asks for threshold lines, because its x axis is a score; the next one
    // counts deals.
    text += BinPlot("scores", figures.scores, "Final scores of " + games + ", " + Board(size), "final score", true);
    text += BinPlot("lengths", figures.lengths, "Game length of " + games + ", " + Board(size),
                    "deals in the game (sets of three pieces)", false);
    text += DealsByScore(figures, size);
    text += Bands(figures, size);
    return text;
}

}  // namespace tools
