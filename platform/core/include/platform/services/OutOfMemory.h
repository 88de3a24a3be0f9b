#pragma once

namespace platform {

// How the process ends when memory runs out. A std::bad_alloc is not caught along the way (the frame's
// callbacks and routines let it pass), so it ends in std::terminate; the handler Install sets then
// writes `line` to standard error and leaves with exit code 1 at once: nothing is unwound and nothing
// is committed, so the preference store keeps the last whole frame (SQLite rolls back a transaction
// left open). A thread that cannot be started for want of memory (std::system_error with EAGAIN)
// counts as out of memory too. Any other uncaught exception goes to the handler that was there before.
class OutOfMemory {
public:
    // `line` is written as given (with its newline); it must outlive the process.
    static void Install(const char* line);
};

}  // namespace platform
