#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tools {

// One JSON object, built field by field and written as a single line. Numbers keep every bit: doubles
// go out with 17 significant digits (a NaN or an infinity, which JSON cannot express, as null), board
// words as "0x" and 16 hexadecimal digits, piece characters as one-character strings.
class JsonLine {
public:
    JsonLine& Int(std::string_view key, int64_t value);
    JsonLine& Unsigned(std::string_view key, uint64_t value);
    JsonLine& Double(std::string_view key, double value);
    JsonLine& Word(std::string_view key, uint64_t value);
    JsonLine& Piece(std::string_view key, char16_t value);
    JsonLine& String(std::string_view key, std::string_view value);
    JsonLine& Object(std::string_view key, const JsonLine& value);
    // A field whose value is already JSON text (an array built with the helpers below).
    JsonLine& Raw(std::string_view key, std::string_view json);

    std::string Text() const { return "{" + fields_ + "}"; }
    // Writes the object and a newline to standard output, then flushes, so a reader sees whole lines as
    // they come. Throws OutputError when the line cannot be written (a full disk, a closed pipe).
    void Print() const;

    static std::string DoubleText(double value);
    static std::string WordText(uint64_t value);
    static std::string PieceText(char16_t value);
    static std::string StringText(std::string_view value);
    static std::string Array(std::span<const std::string> elements);

private:
    JsonLine& Field(std::string_view key, std::string_view json);

    std::string fields_;
};

}  // namespace tools
