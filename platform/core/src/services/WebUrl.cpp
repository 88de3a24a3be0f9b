/*
 * Reads and cleans up URLs as plain text, without parsing them in full. Scheme() and
 * HasControlCharacters() let a caller judge a URL, while ForDisplay() and ErrorLine() make text
 * fit for a message: login details are cut out and control characters become '?', which keeps the
 * result on one line.
 */
#include "platform/services/WebUrl.h"

namespace platform {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (unsigned char c : text) shown += IsControl(c) ? '?' : static_cast<char>(c);
    return shown;
}

}  // namespace

std::string WebUrl::Scheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool allowed = IsLetter(c) || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!allowed) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

bool WebUrl::HasControlCharacters(std::string_view text) {
    for (unsigned char c : text)
        if (IsControl(c)) return true;
    return false;
}

std::string WebUrl::ForDisplay(std::string_view url) {
    size_t start = url.find("://");
    if (start != std::string_view::npos) {
        start += 3;
        // The authority ends at the first '/', '?' or '#', so an '@' later in the path or query is
        // left alone.
        size_t end = url.find_first_of("/?#", start);
        std::string_view authority = url.substr(start, end == std::string_view::npos ? end : end - start);
        size_t at = authority.rfind('@');
        if (at != std::string_view::npos)
            return Printable(std::string(url.substr(0, start)) + std::string(url.substr(start + at + 1)));
    }
    return Printable(url);
}

std::string WebUrl::ErrorLine(std::string_view url, std::string_view why) {
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' '))
        why.remove_suffix(1);  // curl ends some of its messages with a newline
    return "GET " + ForDisplay(url) + ": " + Printable(why);
}

}  // namespace platform
