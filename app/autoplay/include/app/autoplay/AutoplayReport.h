#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

// What an autoplay run prints on standard output: one JSON object per line, one per game as it ends,
// then the summary.
//
//   {"game":1,"score":1520,"pieces":212,"lines":90,"deals":71,"items":[1,1,0],"game_seconds":95.25}
//   {"games":20,"median_score":1387.5,"mean_score":1401.2,"total_pieces":4010,"items_used":[14,12,17],
//    "game_seconds":2001.3,"wall_seconds":3.4,"speed":588.6,"bot":"best","board":8,"seed":1}
//
// items: how often each item of the bar (change blocks, bomb, single cell) took effect in the game.
//
// game_seconds of a game: from the tap that started it (Play, Replay) to its game-over panel. The
// summary's game_seconds is all the game time the run simulated (loading and panels included), speed
// that divided by the wall time. Everything but wall_seconds and speed is the same for the same seed.
class AutoplayReport {
public:
    struct Game {
        int game = 0;  // from 1
        int32_t score = 0;
        int pieces = 0;
        int lines = 0;
        int deals = 0;
        std::array<int, 3> items{};
        double gameSeconds = 0;
    };
    struct Run {
        std::string bot;
        int board = 10;
        uint64_t seed = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
    };

    explicit AutoplayReport(std::FILE* out) : out_(out) {}

    // Prints the game's line at once. False when it could not be written (why() says why).
    bool Add(const Game& game);
    bool Finish(const Run& run);
    const std::vector<Game>& games() const { return games_; }
    const std::string& why() const { return why_; }

    static double Median(std::vector<int32_t> values);  // 0 for none

private:
    bool Print(const std::string& line);

    std::FILE* out_;
    std::vector<Game> games_;
    std::string why_;
};

}  // namespace app
