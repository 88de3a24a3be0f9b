#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A row on file that no typed read can use: a type the game does not know, or a value its type cannot
// hold. The key counts as present, every read of it gives that read's default, and the row stays on file
// as it is until the game writes or deletes the key.
struct PrefsUnreadable {
    bool operator==(const PrefsUnreadable&) const = default;
};

// One stored preference. The empty alternative marks a key deleted since the last commit.
using PrefsValue = std::variant<std::monostate, int32_t, float, std::string, PrefsUnreadable>;

// The type numbers in the store file's `type` column.
enum class PrefsType : int { Int = 1, Float = 2, String = 3 };

}  // namespace platform
