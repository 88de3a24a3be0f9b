#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tools {

// One JSON object, built field by field in order and written as a single line (nlohmann-json). Each
// figure goes out as precise as it means something: the engine's evaluations with every bit (the fewest
// digits that read back as the same double), measured times, means and shares rounded to the places a
// reader can use (Rounded); a NaN or an infinity, which JSON cannot express, as null. Board words are
// "0x" and 16 hexadecimal digits, piece characters one-character strings.
class JsonLine {
public:
    using Json = nlohmann::ordered_json;

    JsonLine& Int(std::string_view key, int64_t value);
    JsonLine& Unsigned(std::string_view key, uint64_t value);
    // Every bit of the value: an evaluation the engine computes to the last bit.
    JsonLine& Exact(std::string_view key, double value);
    // The value to `decimals` places after the point.
    JsonLine& Rounded(std::string_view key, double value, int decimals);
    JsonLine& Word(std::string_view key, uint64_t value);
    JsonLine& Piece(std::string_view key, char16_t value);
    JsonLine& String(std::string_view key, std::string_view value);
    JsonLine& Object(std::string_view key, const JsonLine& value);
    // A field whose value is already a JSON value (an array of pieces or of positions).
    JsonLine& Value(std::string_view key, Json value);

    // The object on one line; anything that is not UTF-8 in a string becomes U+FFFD, and everything
    // beyond ASCII is written as \u escapes.
    std::string Text() const;
    // Writes the object and a newline to standard output, then flushes, so a reader sees whole lines as
    // they come. Throws OutputError when the line cannot be written (a full disk, a closed pipe).
    void Print() const;

    static Json PieceValue(char16_t value);

private:
    JsonLine& Field(std::string_view key, Json value);

    Json fields_ = Json::object();
};

}  // namespace tools
