/*
 * Collects named fields in a JSON object and writes it as one line to standard output. The setters
 * go through Field and return the line itself, so calls can be chained. Nothing is written until
 * Print.
 */
#include "tools/JsonLine.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "tools/OutputError.h"

namespace tools {

JsonLine& JsonLine::Int(std::string_view key, int64_t value) { return Field(key, value); }

JsonLine& JsonLine::Unsigned(std::string_view key, uint64_t value) { return Field(key, value); }

// nlohmann-json writes a double in the fewest digits that read back as the same bits.
JsonLine& JsonLine::Exact(std::string_view key, double value) { return Field(key, value); }

// With 2 decimals, 2.346 scales to 234.6, rounds to 235 and gives 2.35.
JsonLine& JsonLine::Rounded(std::string_view key, double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return Field(key, std::round(value * scale) / scale);
}

// Written as a string, since many JSON readers hold numbers as doubles and would lose bits beyond
// 53. The 18 characters and the terminator fit in text.
JsonLine& JsonLine::Word(std::string_view key, uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return Field(key, std::string(text));
}

JsonLine& JsonLine::Piece(std::string_view key, char16_t value) { return Field(key, PieceValue(value)); }

JsonLine& JsonLine::String(std::string_view key, std::string_view value) { return Field(key, std::string(value)); }

JsonLine& JsonLine::Object(std::string_view key, const JsonLine& value) { return Field(key, value.fields_); }

JsonLine& JsonLine::Value(std::string_view key, Json value) { return Field(key, std::move(value)); }

// The arguments ask for no line breaks, escapes for non-ASCII characters, and U+FFFD in place of
// invalid UTF-8, which would otherwise throw.
std::string JsonLine::Text() const { return fields_.dump(-1, ' ', true, Json::error_handler_t::replace); }

// Flushes at once, so a failed write is reported here, by the command that made the result.
void JsonLine::Print() const {
    const std::string line = Text() + "\n";
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0)
        throw OutputError("to standard output", errno);
}

JsonLine::Json JsonLine::PieceValue(char16_t value) {
    // Piece characters are ASCII; any other code unit is written as its character (a lone surrogate,
    // which has none, as U+FFFD), which Text escapes.
    const auto u = static_cast<unsigned>(value);
    std::string text;
    if (u < 0x80) {
        text += static_cast<char>(u);
    } else if (u < 0x800) {
        // Two UTF-8 bytes: U+00E9 becomes C3 A9.
        text += static_cast<char>(0xC0 | (u >> 6));
        text += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u >= 0xD800 && u < 0xE000) {
        text = "\xEF\xBF\xBD";
    } else {
        // Three UTF-8 bytes: U+20AC becomes E2 82 AC.
        text += static_cast<char>(0xE0 | (u >> 12));
        text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (u & 0x3F));
    }
    return text;
}

// A key used twice keeps only its last value.
JsonLine& JsonLine::Field(std::string_view key, Json value) {
    fields_[std::string(key)] = std::move(value);
    return *this;
}

}  // namespace tools
