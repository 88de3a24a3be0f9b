#pragma once
#include <cstdio>

namespace platform {

// While it lives, whatever the process writes to its error stream (file descriptor 2: SDL, the
// libraries it loads, our own log) goes to a temporary file instead of the terminal. Show() puts the
// stream back and writes the held text to it after all; otherwise the text is dropped when the hold
// ends. For a probe whose complaints are noise when it fails in an expected way and worth seeing when
// it succeeds. When no temporary file can be made, nothing is held.
class StderrHold {
public:
    StderrHold();
    ~StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;

    void Show();

private:
    void Restore();

    std::FILE* file_ = nullptr;
    int saved_ = -1;  // the error stream as it was, while held
};

}  // namespace platform
