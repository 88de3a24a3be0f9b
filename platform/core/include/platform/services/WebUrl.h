#pragma once
#include <string>
#include <string_view>

namespace platform {

// Small checks on URLs that come from outside (remote settings, the promotion catalogue).
class WebUrl {
public:
    // The scheme in lower case; empty when the text does not start with a valid "scheme:".
    static std::string Scheme(std::string_view url);
    static bool HasControlCharacters(std::string_view text);
    // The URL fit for a log line: no user name or password, control characters shown as '?'.
    static std::string ForDisplay(std::string_view url);
    // "GET <url>: <why>" on one line.
    static std::string ErrorLine(std::string_view url, std::string_view why);
};

}  // namespace platform
