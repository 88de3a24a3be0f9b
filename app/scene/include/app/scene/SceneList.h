#pragma once

namespace app {

// The game's scenes, by build index: 0 the loading screen, 1 the game scene with the board size of the
// command line, and the two game scenes the scene switcher names: "QuellixGame" (10 x 10) and
// "BrixoGame" (8 x 8).
class SceneList {
public:
    static constexpr int kQuellixGameIndex = 2;
    static constexpr int kBrixoGameIndex = 3;

    static void RegisterScenes(int boardSize);
};

}  // namespace app
