#pragma once
#include <cstdint>
#include <string>

#include "tools/ReportFigures.h"

namespace tools {

// The gnuplot script that draws a report's plots, one PNG per CSV file beside it (scores, lengths,
// deals-by-score, bands). It names only files of its own folder, so the folder can be moved and the
// script run again there (`gnuplot plots.gp`) after a CSV has been edited.
class ReportPlots {
public:
    static constexpr const char* kScript = "plots.gp";
    static constexpr int kWidth = 800;  // pixels of every plot
    static constexpr int kHeight = 450;

    // The plots, in the order of the page; each is drawn from the CSV file of the same name.
    static constexpr const char* kNames[] = {"scores", "lengths", "deals-by-score", "bands"};

    static std::string Script(const ReportFigures& figures, int32_t size);
};

}  // namespace tools
