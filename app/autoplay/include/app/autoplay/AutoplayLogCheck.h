#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace app {

// The log of an autoplay run, while it lives: the game's info lines are not shown (a bot's games
// write thousands), warnings and errors still reach standard error, and every error-level line that is
// not one of the game's own diagnostic texts (Allowed) counts against the run.
class AutoplayLogCheck {
public:
    AutoplayLogCheck();
    ~AutoplayLogCheck();  // the previous sink is back
    AutoplayLogCheck(const AutoplayLogCheck&) = delete;
    AutoplayLogCheck& operator=(const AutoplayLogCheck&) = delete;

    // Error lines written in normal play by the game itself, as notes rather than faults, matched whole.
    static bool Allowed(std::string_view errorLine);

    int unexpectedErrors() const;
    std::string firstUnexpected() const;  // empty when there is none

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<spdlog::sinks::sink> previous_;
};

}  // namespace app
