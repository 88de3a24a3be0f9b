#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace tools {

// A bar on one terminal line, redrawn in place as work gets done:
//   "[##############                ]  45%  90/200 games"
// It writes only to a terminal: made with a null stream (standard error is a file or a pipe), it
// draws nothing, so a log never fills with carriage returns.
class ProgressBar {
public:
    static constexpr int kWidth = 32;  // cells of the bar itself

    ProgressBar(std::FILE* terminal, int64_t total, std::string unit);
    ~ProgressBar() { Finish(); }  // a run cut short by an error leaves no line unended
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the line for `done` of the total, when it differs from the one shown.
    void Show(int64_t done);
    // Ends the line, so what follows starts on a fresh one (once; later calls do nothing).
    void Finish();

    // The line for `done` of `total`, without the carriage return.
    static std::string Line(int64_t done, int64_t total, const std::string& unit);

private:
    std::FILE* terminal_;
    int64_t total_;
    std::string unit_;
    std::string shown_;
    bool finished_ = false;
};

}  // namespace tools
