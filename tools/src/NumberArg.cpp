#include "tools/NumberArg.h"

#include <charconv>
#include <string>

#include "tools/ArgumentError.h"

namespace tools {

namespace {

// from_chars of the whole text, or nothing: it takes no leading '+' or space, and for an unsigned type
// no '-', so a match that covers every character is exactly a well-formed number of that type.
template <typename T>
bool ParseWhole(std::string_view text, int base, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    return ec == std::errc() && ptr == end;
}

}  // namespace

uint64_t NumberArg::Word(std::string_view argument, std::string_view text) {
    uint64_t value = 0;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!(hex ? ParseWhole(text.substr(2), 16, value) : ParseWhole(text, 10, value)))
        throw ArgumentError(argument, text, "an unsigned 64-bit word, decimal or 0x-hexadecimal");
    return value;
}

int32_t NumberArg::Int32(std::string_view argument, std::string_view text) {
    int32_t value = 0;
    if (!ParseWhole(text, 10, value)) throw ArgumentError(argument, text, "a signed 32-bit decimal integer");
    return value;
}

int64_t NumberArg::Bounded(std::string_view argument, std::string_view text, int64_t min, int64_t max) {
    int64_t value = 0;
    if (!ParseWhole(text, 10, value) || value < min || value > max)
        throw ArgumentError(argument, text,
                            "a decimal integer from " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

uint64_t NumberArg::Unsigned(std::string_view argument, std::string_view text) {
    uint64_t value = 0;
    if (!ParseWhole(text, 10, value)) throw ArgumentError(argument, text, "an unsigned 64-bit decimal integer");
    return value;
}

}  // namespace tools
