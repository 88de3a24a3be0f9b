#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace tools {

// A command-line value the tool cannot use. The message names the argument, quotes the value and says
// what was expected, on one line: control characters in the value are shown as '?'.
class ArgumentError : public std::runtime_error {
public:
    ArgumentError(std::string_view argument, std::string_view value, std::string_view expected)
        : std::runtime_error(Describe(argument, value, expected)) {}

private:
    static std::string Describe(std::string_view argument, std::string_view value, std::string_view expected) {
        std::string shown;
        for (const char c : value) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
        return "invalid " + std::string(argument) + " '" + shown + "': expected " + std::string(expected);
    }
};

}  // namespace tools
