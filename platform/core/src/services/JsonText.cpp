/*
 * Parses JSON without throwing on bad syntax: malformed text, or text holding a NUL byte, comes
 * back as a discarded value.
 */
#include "platform/services/JsonText.h"

namespace platform {

nlohmann::json JsonText::Parse(std::string_view text, const nlohmann::json::parser_callback_t& callback) {
    if (text.find('\0') != std::string_view::npos) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text.begin(), text.end(), callback, false);
}

}  // namespace platform
