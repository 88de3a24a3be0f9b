/*
 * Flattens a text to one line for the log and cuts it near limit bytes, noting the full size when
 * something was left out.
 */
#include "platform/prefs/PrefsLogText.h"

namespace platform {

std::string PrefsLogText(std::string_view text, size_t limit) {
    std::string line;
    size_t kept = 0;
    // Past the limit only to finish a UTF-8 character.
    auto within = [&] { return line.size() < limit || (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80; };
    for (; kept < text.size() && within(); ++kept) {
        char c = text[kept];
        if (c == '\r') continue;
        // "a\r\nb\n" becomes "a; b": a newline at the very end adds nothing.
        if (c == '\n')
            line += kept + 1 < text.size() ? "; " : "";
        else
            line += c;
    }
    if (kept < text.size()) line += "… (" + std::to_string(text.size()) + " bytes)";
    return line;
}

}  // namespace platform
