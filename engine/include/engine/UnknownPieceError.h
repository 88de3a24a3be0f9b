#pragma once
#include <stdexcept>
#include <string>

namespace GameBrixoCore {

// Thrown when a piece character has no shape. The game only passes characters it dealt or saved, so
// this means corrupt input: stop loudly instead of reading a wrong shape.
class UnknownPieceError : public std::out_of_range {
public:
    explicit UnknownPieceError(char16_t c) : std::out_of_range(Describe(c)), character(c) {}
    char16_t character;

    static std::string Describe(char16_t c);
};

}  // namespace GameBrixoCore
