#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text from the store (a key, a value, an SQLite message or check verdict) made fit for one log line: line
// breaks become "; " and anything past the limit is cut, with an ellipsis and the full length, so that a
// value of a megabyte costs the log eighty characters.
std::string PrefsLogText(std::string_view text, size_t limit = 80);

}  // namespace platform
