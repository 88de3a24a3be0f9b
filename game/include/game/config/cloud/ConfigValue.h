#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace game {

namespace cloud {

// One remote-configuration value and its typed readings. A reading that does not fit the value gives
// nothing, and the caller falls back as if the key were absent:
// - as an integer: integers, and numbers without a fractional part within 64 bits (3.0 is 3; 2.5,
//   true and "3" give nothing);
// - as a double: any number (true and "2.5" give nothing);
// - as a string: texts as they are, numbers and booleans as written ("30", "45.5", "true").
// Lists, nested objects and null give nothing in any reading.
class ConfigValue {
public:
    // A value of a kind no reading accepts, kept as written for log lines.
    struct Unreadable {
        std::string text;
    };
    using Storage = std::variant<Unreadable, bool, int64_t, double, std::string>;

    ConfigValue() = default;
    explicit ConfigValue(Storage value) : value_(std::move(value)) {}

    std::optional<int64_t> Int64Value() const;
    std::optional<double> DoubleValue() const;
    std::optional<std::string> StringValue() const;

    // The value as written in the remote document, for log lines.
    std::string Describe() const;

    bool operator==(const ConfigValue&) const = default;

private:
    Storage value_;
};

}  // namespace cloud

}  // namespace game
