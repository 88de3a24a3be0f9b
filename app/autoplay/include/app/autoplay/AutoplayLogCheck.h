#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace app {

// The log of an autoplay run, read in the process while it lives: every error-level line of either
// channel that is not one of the game's own diagnostic texts (Allowed) counts against the run. Where the
// lines are shown (the terminal, the log file) does not change.
class AutoplayLogCheck {
public:
    AutoplayLogCheck();
    ~AutoplayLogCheck();  // the log no longer reaches it
    AutoplayLogCheck(const AutoplayLogCheck&) = delete;
    AutoplayLogCheck& operator=(const AutoplayLogCheck&) = delete;

    // Error lines written in normal play by the game itself, as notes rather than faults, matched whole.
    static bool Allowed(std::string_view errorLine);

    int unexpectedErrors() const;
    std::string firstUnexpected() const;  // empty when there is none

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace app
