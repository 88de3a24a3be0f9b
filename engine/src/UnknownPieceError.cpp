/*
 * Builds the error text for an unknown piece character, quoting the character itself only when it
 * is printable ASCII and always giving its code.
 */
#include "engine/UnknownPieceError.h"

#include <cstdio>

namespace GameBrixoCore {

std::string UnknownPieceError::Describe(char16_t c) {
    char text[64];
    if (c >= 0x20 && c < 0x7F)
        std::snprintf(text, sizeof text, "unknown piece character '%c' (U+%04X)", static_cast<char>(c), unsigned{c});
    else
        std::snprintf(text, sizeof text, "unknown piece character U+%04X", unsigned{c});
    return text;
}

}  // namespace GameBrixoCore
