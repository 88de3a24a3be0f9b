#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One stored preference. The empty alternative marks a key deleted since the last commit.
using PrefsValue = std::variant<std::monostate, int32_t, float, std::string>;

// The type numbers in the store file's `type` column.
enum class PrefsType : int { Int = 1, Float = 2, String = 3 };

}  // namespace platform
