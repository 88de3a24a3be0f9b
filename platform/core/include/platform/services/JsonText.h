#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// A JSON document read from bytes that came from outside (a file of the data folder, a download).
class JsonText {
public:
    // The document, or a discarded value when the bytes are no JSON text. The parser takes a NUL byte for
    // the end of its input and would read what stands before one as the whole document; no JSON text
    // holds a NUL, so bytes with one are no document, whatever comes before it.
    static nlohmann::json Parse(std::string_view text, const nlohmann::json::parser_callback_t& callback = nullptr);
};

}  // namespace platform
