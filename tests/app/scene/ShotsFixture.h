#pragma once
#include <filesystem>

#include "game/common/SavedGameKeys.h"
#include "platform/prefs/Prefs.h"
#include "tests/game/gameflow/GameSceneFixture.h"

namespace app {

// The base of the tests that write pictures of the screens to <build>/artifacts/shots, to be looked
// at: a new app on an empty data folder in the theme asked for, and the folder the pictures go to.
class ShotsFixture : public game::GameSceneFixture {
protected:
    // A new app on an empty data folder whose store holds the theme, before any scene opens.
    void FreshApp(bool night) {
        EndApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartApp();
        platform::Prefs::SetInt(game::SavedGameKeys::kTheme, night ? 1 : 0);
    }
    static std::filesystem::path ShotsFolder() {
        return std::filesystem::path(QUELLIX_BINARY).parent_path().parent_path() / "artifacts" / "shots";
    }
};

}  // namespace app
