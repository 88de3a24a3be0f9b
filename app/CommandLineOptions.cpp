/*
 * Turns argv into a CommandLineOptions value, or into a message or help text when there is none to
 * return. CLI11 writes the other options straight into the fields, while the canvas arrives as
 * text, is checked against its pattern, and is split into two integers once parsing has succeeded.
 */
#include "app/CommandLineOptions.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace {

// "WxH" with both sides positive whole numbers of canvas units.
std::string CheckCanvas(const std::string& value) {
    // The whole text has to match, and five digits at most keep a side at 99999 or below, so the
    // later std::stoi stays in range.
    static const std::regex pattern("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})");
    return std::regex_match(value, pattern) ? std::string() : "expected WxH, e.g. 720x1280, got '" + value + "'";
}

}  // namespace

std::optional<CommandLineOptions> CommandLineOptions::Parse(int argc, const char* const* argv, std::string& error,
                                                            std::string& helpText) {
    CommandLineOptions options;
    // CLI11 checks given values, not this default, so it must itself be a valid WxH.
    std::string canvas = "720x1280";
    CLI::App app("Quellix Mordu: a block-placement puzzle", "quellix");
    app.add_option("--data-dir", options.dataDir, "folder of the preferences and caches");
    app.add_option("--board", options.board, "cells per side of the board")->check(CLI::IsMember({10, 8}));
    app.add_option("--canvas", canvas, "canvas size in units, WxH")->check(CheckCanvas);
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--screenshot", options.screenshot, "render the game scene offscreen to this PNG and exit")
        ->check([](const std::string& v) { return v.empty() ? std::string("empty file name") : std::string(); });
    app.add_option("--autoplay", options.autoplay, "a bot plays N games and prints the scores")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first.
        error.clear();
        helpText = app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        // CLI11 messages can span lines; the game reports one.
        for (char& c : error) if (c == '\n') c = ' ';
        return std::nullopt;
    }
    // For "720x1280" x is 3, giving "720" and "1280".
    const size_t x = canvas.find('x');
    options.canvasWidth = std::stoi(canvas.substr(0, x));
    options.canvasHeight = std::stoi(canvas.substr(x + 1));
    return options;
}
