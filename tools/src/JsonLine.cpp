#include "tools/JsonLine.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "tools/OutputError.h"

namespace tools {

JsonLine& JsonLine::Int(std::string_view key, int64_t value) { return Field(key, std::to_string(value)); }

JsonLine& JsonLine::Unsigned(std::string_view key, uint64_t value) { return Field(key, std::to_string(value)); }

JsonLine& JsonLine::Double(std::string_view key, double value) { return Field(key, DoubleText(value)); }

JsonLine& JsonLine::Word(std::string_view key, uint64_t value) { return Field(key, WordText(value)); }

JsonLine& JsonLine::Piece(std::string_view key, char16_t value) { return Field(key, PieceText(value)); }

JsonLine& JsonLine::String(std::string_view key, std::string_view value) { return Field(key, StringText(value)); }

JsonLine& JsonLine::Object(std::string_view key, const JsonLine& value) { return Field(key, value.Text()); }

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) { return Field(key, json); }

void JsonLine::Print() const {
    const std::string line = Text() + "\n";
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0)
        throw OutputError("to standard output", errno);
}

std::string JsonLine::DoubleText(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string JsonLine::WordText(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "\"0x%016" PRIx64 "\"", value);
    return text;
}

std::string JsonLine::PieceText(char16_t value) {
    // Piece characters are ASCII; anything else is written as a \u escape so the line stays valid JSON.
    if (value >= 0x20 && value < 0x7F) return StringText(std::string(1, static_cast<char>(value)));
    char text[12];
    std::snprintf(text, sizeof text, "\"\\u%04x\"", unsigned{value});
    return text;
}

std::string JsonLine::StringText(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned{u});
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonLine::Array(std::span<const std::string> elements) {
    std::string out = "[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out += ',';
        out += elements[i];
    }
    return out + "]";
}

JsonLine& JsonLine::Field(std::string_view key, std::string_view json) {
    if (!fields_.empty()) fields_ += ',';
    fields_ += StringText(key);
    fields_ += ':';
    fields_ += json;
    return *this;
}

}  // namespace tools
