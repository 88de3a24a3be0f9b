#pragma once
#include <cstdint>
#include <string>

#include "tools/ReportFigures.h"

namespace tools {

// index.html of a report: what was played and how to play it again, the headline figures, and each
// plot with a link to the CSV file behind it. It names only files of its own folder and holds nothing
// that changes from run to run (no date, no timing), so the same games give the same page.
class ReportPage {
public:
    static constexpr const char* kFile = "index.html";

    struct Run {
        int32_t size = 10;
        int64_t games = 0;
        uint64_t seed = 0;
    };

    static std::string Html(const Run& run, const ReportFigures& figures);
};

}  // namespace tools
