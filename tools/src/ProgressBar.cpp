/*
 * Draws a one-line text progress bar that overwrites itself by returning to the start of the line.
 * A null terminal turns Show and Finish into no-ops, and so does an earlier Finish.
 */
#include "tools/ProgressBar.h"

#include <algorithm>

namespace tools {

ProgressBar::ProgressBar(std::FILE* terminal, int64_t total, std::string unit)
    : terminal_(terminal), total_(std::max<int64_t>(total, 1)), unit_(std::move(unit)) {}

void ProgressBar::Show(int64_t done) {
    if (!terminal_ || finished_) return;
    std::string line = Line(done, total_, unit_);
    // Redraws only when the text changes, which spares the terminal needless writes.
    if (line == shown_) return;
    std::fprintf(terminal_, "\r%s", line.c_str());
    std::fflush(terminal_);
    shown_ = std::move(line);
}

void ProgressBar::Finish() {
    if (!terminal_ || finished_) return;
    finished_ = true;
    // Nothing was drawn, so there is no line to end.
    if (shown_.empty()) return;
    std::fputc('\n', terminal_);
    std::fflush(terminal_);
}

std::string ProgressBar::Line(int64_t done, int64_t total, const std::string& unit) {
    total = std::max<int64_t>(total, 1);
    done = std::clamp<int64_t>(done, 0, total);
    // Both divisions round down, so the bar is full and reads 100% only when done equals total:
    // 199 of 200 gives 99%.
    const int filled = static_cast<int>(done * kWidth / total);
    const int percent = static_cast<int>(done * 100 / total);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "] %3d%%  %lld/%lld ", percent, static_cast<long long>(done),
                  static_cast<long long>(total));
    std::string line(static_cast<size_t>(kWidth) + 1, ' ');
    line[0] = '[';
    line.replace(1, static_cast<size_t>(filled), static_cast<size_t>(filled), '#');
    return line.append(numbers).append(unit);
}

}  // namespace tools
