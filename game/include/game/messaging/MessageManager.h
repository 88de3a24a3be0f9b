#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/scene/ResetRegistry.h"

namespace game {

// The texts of the reminder notifications. The table is built the first time it is used; text 5 carries
// the best score as it stands then, and is not brought up to date for the rest of the run.
class MessageManager {
public:
    static constexpr int kCount = 8;
    using Table = std::array<std::string, kCount>;

    // The table, built on first use.
    static const Table& message();

private:
    inline static std::optional<Table> built;
    // Every Runtime::Reset puts the class-level state back to its start: name each member here.
    inline static const platform::RestoredOnReset classState{built};

    static Table Build();
};

}  // namespace game
