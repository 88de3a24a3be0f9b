#include "game/config/cloud/ConfigValue.h"

#include <charconv>
#include <cmath>

namespace game {

namespace cloud {

namespace {

// Shortest text that reads back as the same double: 45.5 stays "45.5", 30.0 becomes "30".
std::string NumberText(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Aggregate deduction for a class template is C++20, but clang 14 does not do it yet: spell it out.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

std::optional<int64_t> ConfigValue::Int64Value() const {
    if (auto* integer = std::get_if<int64_t>(&value_)) return *integer;
    if (auto* number = std::get_if<double>(&value_)) {
        // 2^63 itself is out of range; every double below it in magnitude converts exactly.
        constexpr double limit = 9223372036854775808.0;
        if (std::trunc(*number) == *number && *number >= -limit && *number < limit)
            return static_cast<int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (auto* integer = std::get_if<int64_t>(&value_)) return static_cast<double>(*integer);
    if (auto* number = std::get_if<double>(&value_)) return *number;
    return std::nullopt;
}

std::optional<std::string> ConfigValue::StringValue() const {
    return std::visit(Overloaded{
                          [](const Unreadable&) -> std::optional<std::string> { return std::nullopt; },
                          [](bool flag) -> std::optional<std::string> { return flag ? "true" : "false"; },
                          [](int64_t integer) -> std::optional<std::string> { return std::to_string(integer); },
                          [](double number) -> std::optional<std::string> { return NumberText(number); },
                          [](const std::string& text) -> std::optional<std::string> { return text; },
                      },
                      value_);
}

std::string ConfigValue::Describe() const {
    if (auto* unreadable = std::get_if<Unreadable>(&value_)) return unreadable->text;
    if (auto* text = std::get_if<std::string>(&value_)) return '"' + *text + '"';
    return StringValue().value_or(std::string{});
}

}  // namespace cloud

}  // namespace game
