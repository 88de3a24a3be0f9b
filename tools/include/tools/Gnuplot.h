#pragma once
#include <string>

namespace tools {

// gnuplot, run as a child process. The report needs it at run time: its plots are drawn from the
// games just played (Debian's package gnuplot-nox is enough).
class Gnuplot {
public:
    // True when an executable gnuplot is on PATH.
    static bool Available();
    // Runs `gnuplot SCRIPT` in `folder` (its working directory) and waits for it. Its messages go to
    // standard error as they are; its standard output is dropped. Throws std::runtime_error when it
    // cannot be started or does not exit with 0.
    static void Run(const std::string& folder, const std::string& script);
};

}  // namespace tools
