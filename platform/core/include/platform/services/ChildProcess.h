#pragma once
#include <string>
#include <vector>

namespace platform {

// Starting a helper program of the desktop (a URL handler, the notification sender) without a shell:
// the words are handed to the program as they are, so no text the game passes can be read as a command.
class ChildProcess {
public:
    // Starts argv[0] (looked up on PATH unless it holds a '/') with argv as its arguments, stdin on
    // /dev/null and the default signal dispositions, and reaps it on a thread of its own, so the caller
    // never waits for it and no zombie is left behind. Returns empty, or why it could not be started.
    static std::string StartDetached(const std::vector<std::string>& argv);
};

}  // namespace platform
