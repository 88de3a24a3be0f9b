#pragma once
#include <cstdint>
#include <string_view>

namespace tools {

// Strict parsing of numbers given on the command line: the whole text must be the number (no sign
// where none is allowed, no spaces, no trailing characters), and it must fit its type. Each function
// throws ArgumentError naming the argument.
class NumberArg {
public:
    // Decimal, or hexadecimal after "0x" / "0X".
    static uint64_t Word(std::string_view argument, std::string_view text);
    // Decimal, optionally negative.
    static int32_t Int32(std::string_view argument, std::string_view text);
    // Decimal within [min, max].
    static int64_t Bounded(std::string_view argument, std::string_view text, int64_t min, int64_t max);
    // Decimal, unsigned 64-bit.
    static uint64_t Unsigned(std::string_view argument, std::string_view text);
};

}  // namespace tools
