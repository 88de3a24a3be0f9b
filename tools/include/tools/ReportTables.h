#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/PlayedGames.h"
#include "tools/ReportFigures.h"

namespace tools {

// The CSV files of a report, one header line then one line per row, numbers in plain decimal
// (shares as fractions with six decimals), so that a spreadsheet or a script reads them as they are.
class ReportTables {
public:
    // The generation bands in the order of the score range entries.
    static const std::array<std::string, ReportFigures::kBands>& BandNames();

    // One line per game: game (from 1), its seed, score, deals, pieces, lines, and its deals by way.
    static std::string Games(const PlayedGames& played, uint64_t seed);
    static std::string Scores(const ReportFigures& figures);
    static std::string Lengths(const ReportFigures& figures);
    static std::string DealsByScore(const ReportFigures& figures);
    static std::string Bands(const ReportFigures& figures);

    // numerator / denominator with six decimals; 0 for a zero denominator.
    static std::string Share(int64_t numerator, int64_t denominator);
};

}  // namespace tools
