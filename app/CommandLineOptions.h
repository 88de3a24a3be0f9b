#pragma once
#include <optional>
#include <string>

// The options of the `quellix` command line.
class CommandLineOptions {
public:
    std::string dataDir;     // empty: the default data folder
    int board = 10;          // cells per side: 10 or 8
    int canvasWidth = 720;
    int canvasHeight = 1280;
    bool headless = false;
    std::string screenshot;  // empty: no screenshot
    int autoplay = 0;        // games for the bot; 0: none

    // The options, or nothing with `error` set to one line (a help request sets `error` empty and
    // `helpText` to the usage).
    static std::optional<CommandLineOptions> Parse(int argc, const char* const* argv, std::string& error,
                                                   std::string& helpText);
};
