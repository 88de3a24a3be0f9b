#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayOptions.h"

namespace app {

// The options of the `quellix` command line.
class CommandLineOptions {
public:
    std::string dataDir;  // empty: the default data folder (for --autoplay, a fresh temporary one)
    int board = 10;  // cells per side: 10 or 8
    int canvasWidth = 720;
    int canvasHeight = 1280;
    bool headless = false;
    bool fps = false;  // the frame-rate overlay
    std::string screenshot;  // empty: no screenshot
    int autoplay = 0;  // games for the bot; 0: none
    using Bot = AutoplayOptions::Bot;  // how the bot chooses a placement
    Bot bot = Bot::Best;
    bool botItems = true;  // whether the bot uses the item bar
    std::optional<uint64_t> seed;  // of every random source of an autoplay run; none: from the clock
    bool reminders = false;  // list the pending reminders of the data folder and exit
    std::string frameTimes;  // the window's frame times go to this file as JSON at exit; empty: nowhere

    // The options, or nothing with `error` set to one line (a help or version request sets `error` empty
    // and `helpText` to the usage or the version line). --seed, --bot and --items go only with --autoplay, and --autoplay not with
    // --screenshot; --frame-times only with the window (not --headless nor --screenshot); --reminders with
    // --data-dir alone.
    static std::optional<CommandLineOptions> Parse(int argc, const char* const* argv, std::string& error,
                                                   std::string& helpText);
    // What --autoplay asks the bot to play.
    AutoplayOptions BotOptions() const;
};

}  // namespace app
