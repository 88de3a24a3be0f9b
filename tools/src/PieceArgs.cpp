#include "tools/PieceArgs.h"

#include <string>

#include "engine/PatternManager.h"
#include "tools/ArgumentError.h"

namespace tools {

namespace {

constexpr const char* kCatalogue = "\".i-I_rtjlhvoHVRTJLOX\"";

// Characters, not bytes: a UTF-8 continuation byte (10xxxxxx) does not start one.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

std::vector<char16_t> PieceArgs::Parse(std::string_view argument, std::string_view text, size_t count) {
    const std::string expected =
        (count == 1 ? std::string("one piece character") : std::to_string(count) + " piece characters") + " of " +
        kCatalogue;
    if (CharacterCount(text) != count) throw ArgumentError(argument, text, expected + " (wrong count of pieces)");
    std::vector<char16_t> pieces;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        // Every piece character is ASCII; a byte of 0x80 or above starts some other character.
        if (code >= 0x80 || !GameBrixoCore::PatternManager::PAT.Contains(static_cast<char16_t>(code)))
            throw ArgumentError(argument, text,
                                expected + " (unknown piece at position " + std::to_string(i + 1) + ")");
        pieces.push_back(static_cast<char16_t>(code));
    }
    return pieces;
}

}  // namespace tools
