#include "desktop/cloud/ConfigDocument.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/services/JsonText.h"

namespace desktop {

using namespace game;
using namespace game::cloud;

namespace {

ConfigValue ToConfigValue(const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::boolean: return ConfigValue(value.get<bool>());
        case Type::number_integer: return ConfigValue(value.get<int64_t>());
        case Type::number_unsigned: {
            uint64_t number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return ConfigValue(static_cast<int64_t>(number));
            return ConfigValue(static_cast<double>(number));
        }
        case Type::number_float: return ConfigValue(value.get<double>());
        case Type::string: return ConfigValue(value.get<std::string>());
        default:
            return ConfigValue(
                ConfigValue::Unreadable{value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    }
}

// Whether brackets outside strings open more than `limit` levels at some point. One pass, no recursion:
// it runs before the parser, which recurses once per level.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<ConfigDocument> ConfigDocument::Parse(std::string_view text, std::string& why) {
    if (text.size() > kMaxBytes) {
        why = "the document is larger than the " + std::to_string(kMaxBytes / (size_t{1024} * 1024)) + " MiB cap";
        return std::nullopt;
    }
    if (NestsDeeperThan(text, kMaxDepth)) {
        why = "the document is nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // The parser takes a NUL byte for the end of the text and would read what comes before it as the
    // whole document; no JSON text holds one, so the bytes received are refused as they are.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        why = "the document is not JSON (a NUL byte at byte " + std::to_string(nul) + ")";
        return std::nullopt;
    }
    nlohmann::json json = platform::JsonText::Parse(text);
    if (json.is_discarded()) {
        why = "the document is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = std::string("the document is a JSON ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    ConfigDocument document{std::move(json), {}};
    for (auto& [key, value] : document.json.items()) document.values.emplace(key, ToConfigValue(value));
    return document;
}

std::string ConfigDocument::Compact() const {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace desktop
