#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tools {

// A result the tool could not write. The message names what was being written and where, and the
// system's reason: "cannot write to standard output: No space left on device".
class OutputError : public std::runtime_error {
public:
    // target: "to standard output", "the records to FILE"; error: the errno of the failed call.
    OutputError(std::string_view target, int error) : std::runtime_error(Describe(target, error)) {}

private:
    static std::string Describe(std::string_view target, int error) {
        const std::string reason = error != 0 ? std::system_category().message(error) : "write error";
        return "cannot write " + std::string(target) + ": " + reason;
    }
};

}  // namespace tools
