/*
 * Builds the report's HTML page as one string from the run's parameters and its figures. Html
 * joins the introduction, the engine's score thresholds, two tables and four plot sections, each
 * made by a helper that returns a finished fragment. The page refers to its images, CSV files and
 * script by relative names, so it has to stay in the same folder as them.
 */
#include "tools/ReportPage.h"

#include <cstdio>
#include <cstdlib>

#include "engine/PatternGenerate.h"
#include "tools/ReportPlots.h"
#include "tools/ReportTables.h"

namespace tools {

namespace {

using GameBrixoCore::PatternGenerate;

// A whole value is printed without decimals and others with one: 12 gives "12" and 12.5 gives
// "12.5". The cast requires a value within the range of int64_t.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value == static_cast<double>(static_cast<int64_t>(value)) ? "%.0f" : "%.1f",
                  value);
    return text;
}

// With one decimal, or as many more as it takes for a share that is not 0 or all not to read as one
// (0.012%, 99.988%).
std::string Percent(int64_t part, int64_t whole) {
    // An empty whole counts as 0, which prints as "0.0%".
    const double value = whole == 0 ? 0.0 : 100.0 * double(part) / double(whole);
    char text[32];
    // For 12 of 100000 the first round prints "0.0", which reads as nothing, and the second
    // "0.01", which is kept. After eight decimals the text stays as it is, even if it still reads
    // as 0 or 100.
    for (int decimals = 1; decimals <= 8; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // Tests the printed text and not the value, because it is the rounding in the text that
        // may turn a share into 0 or 100.
        const double shown = std::atof(text);
        if ((shown != 0 || part == 0) && (shown != 100 || part == whole)) break;
    }
    return std::string(text) + "%";
}

std::string Cell(const std::string& text) { return "<td>" + text + "</td>"; }

// The cells follow the column order of the first table in Figures: median, quartiles, then lowest
// and highest.
std::string SpreadRow(const std::string& what, const Spread& s) {
    return "<tr><th>" + what + "</th>" + Cell(Number(s.median)) +
           Cell(Number(s.lowerQuartile) + " – " + Number(s.upperQuartile)) +
           Cell(Number(s.low) + " – " + Number(s.high)) + "</tr>\n";
}

// The first table describes the games, the second the deals. The last column stays empty for the
// random and smart rows, as only bands are shown as a share of the smart deals.
std::string Figures(const ReportFigures& f) {
    std::string text = "<table>\n<tr><th></th><th>median</th><th>middle half</th><th>all games</th></tr>\n";
    text += SpreadRow("final score", f.score) + SpreadRow("game length (deals)", f.length) + "</table>\n";
    text += "<table>\n<tr><th>deals</th><th>count</th><th>of all deals</th><th>of smart deals</th></tr>\n";
    text += "<tr><th>random draw</th>" + Cell(std::to_string(f.deals.random)) +
            Cell(Percent(f.deals.random, f.deals.All())) + Cell("") + "</tr>\n";
    text += "<tr><th>smart generation</th>" + Cell(std::to_string(f.deals.Smart())) +
            Cell(Percent(f.deals.Smart(), f.deals.All())) + Cell("") + "</tr>\n";
    // The same index picks the count and its name, so BandNames must keep the order of the bands.
    // With 1000 deals, 400 of them smart and 100 in this band, the row shows 10.0% and 25.0%.
    for (size_t entry = 0; entry < ReportFigures::kBands; ++entry) {
        const int64_t n = f.deals.bands[entry];
        text += "<tr><th class=\"band\">" + ReportTables::BandNames()[entry] + "</th>" + Cell(std::to_string(n)) +
                Cell(Percent(n, f.deals.All())) + Cell(Percent(n, f.deals.Smart())) + "</tr>\n";
    }
    return text + "</table>\n";
}

// One name stands for both the image and its data, so it must match an output of the gnuplot
// script and a CSV file written by the report command. The width and height attributes let a
// browser reserve the space before the image loads.
std::string Plot(const std::string& name, const std::string& title, const std::string& says) {
    char size[64];
    std::snprintf(size, sizeof size, " width=\"%d\" height=\"%d\"", ReportPlots::kWidth, ReportPlots::kHeight);
    return "<section>\n<h2>" + title + "</h2>\n<p>" + says + "</p>\n<img src=\"" + name + ".png\"" + size + " alt=\"" +
           title + "\">\n<p class=\"data\">The numbers: <a href=\"" + name + ".csv\">" + name +
           ".csv</a></p>\n</section>\n";
}

// The threshold and the scores come from the engine's constants and follow them when they change.
// The number of candidate sets, the "nine best" and the 36 cells are fixed wording and must be
// edited by hand, as must the band names here.
std::string Thresholds() {
    const auto& r = PatternGenerate::NormalScoreRanges;
    return "While fewer than " + std::to_string(PatternGenerate::smartThreshold) +
           " cells are filled (on 8 × 8 the 36 cells around the board count), the three pieces are a weighted "
           "random draw. From then on the smart generation rates ten candidate sets with the move search and "
           "hands out, by the score: the <b>best set</b> below " +
           std::to_string(r[1].minScore) + ", a <b>random better set</b> (one of the nine best) from " +
           std::to_string(r[1].minScore) + ", and the <b>second-worst set</b> from " + std::to_string(r[2].minScore) +
           ".";
}

// The classes "band" and "data" are used by Figures, Plot and Html; the styles are embedded, so
// the page needs no separate style sheet.
constexpr const char* kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;max-width:860px;margin:2em auto;padding:0 1em;color:#2a2a33;"
    "background:#f6f1e8}h1{font-size:1.6em}h2{font-size:1.2em;margin-top:2em}table{border-collapse:collapse;"
    "margin:1em 0}th,td{padding:.3em .8em;border-bottom:1px solid #d8cfbf;text-align:right}th{text-align:left}"
    "th.band{padding-left:2em;font-weight:normal}img{display:block;max-width:100%;height:auto;background:#fff;"
    "border:1px solid #d8cfbf}p.data{font-size:.9em}code{background:#ece4d6;padding:0 .3em}";

}  // namespace

std::string ReportPage::Html(const Run& run, const ReportFigures& f) {
    const std::string board = std::to_string(run.size) + " × " + std::to_string(run.size);
    // The seed is always spelled out, even when it came from the clock, so the command repeats
    // this run. DIR remains a placeholder because Run holds no folder.
    const std::string command = "quellix-engine report --size " + std::to_string(run.size) + " --games " +
                                std::to_string(run.games) + " --seed " + std::to_string(run.seed) + " --out DIR";
    // The charset line matters, since the text contains characters beyond ASCII such as × and –.
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Quellix Mordu: "
        "difficulty report, " +
        board + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    html += "<h1>Difficulty report: " + std::to_string(run.games) + " games on the " + board + " board</h1>\n";
    html +=
        "<p>The engine's bot played every game, placing each set of three pieces where the move search "
        "puts it. Game <i>n</i> (from 0) was dealt from seed " +
        std::to_string(run.seed) + " + <i>n</i>: <code>" + command +
        "</code> plays the same games and writes this page again, and "
        "<code>quellix-engine play --size " +
        std::to_string(run.size) + " --seed " + std::to_string(run.seed) + " --games " + std::to_string(run.games) +
        "</code> plays them one by one.</p>\n";
    html += "<p>" + Thresholds() + "</p>\n" + Figures(f);
    html +=
        "<p class=\"data\">Every game: <a href=\"games.csv\">games.csv</a>. The plots are drawn by gnuplot from "
        "the CSV files with <a href=\"" +
        std::string(ReportPlots::kScript) + "\">" + ReportPlots::kScript + "</a>.</p>\n";
    // Each first argument is a file name without its extension, shared with the plots in
    // ReportPlots::Script.
    html += Plot("scores", "Final scores", "How many games ended with a score in each range.");
    html += Plot("lengths", "Game length", "How many games lasted a number of deals in each range.");
    html += Plot("deals-by-score", "Random and smart deals by score",
                 "Of the deals made while the score was in each range, the share the smart generation dealt "
                 "(the rest were random draws): how often the boards were crowded there.");
    html += Plot("bands", "Generation bands", "How often the smart generation handed out each band's set.");
    return html + "</body>\n</html>\n";
}

}  // namespace tools
