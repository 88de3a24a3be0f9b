#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/config/cloud/ConfigValue.h"

namespace desktop {

// One remote configuration document: a JSON object of named values, as fetched and as kept in the data
// folder. Parse refuses, before anything recursive touches the text, a document over kMaxBytes or with
// brackets nested deeper than kMaxDepth: a handful of numbers and switches needs neither, and a deep one
// would overflow the stack of the parser.
struct ConfigDocument {
    static constexpr size_t kMaxBytes = size_t{1024} * 1024;
    static constexpr int kMaxDepth = 32;  // the object itself is the first level

    using Values = std::map<std::string, game::cloud::ConfigValue, std::less<>>;

    nlohmann::json json;  // the object as read
    Values values;

    // The document, or why it is not a configuration (set in `why`).
    static std::optional<ConfigDocument> Parse(std::string_view text, std::string& why);
    // The object on one line, with no spaces: what the data folder keeps.
    std::string Compact() const;
};

}  // namespace desktop
