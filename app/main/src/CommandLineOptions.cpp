#include "app/main/CommandLineOptions.h"

#include <charconv>
#include <functional>
#include <limits>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/prefs/LogFile.h"

namespace app {

namespace {

constexpr int kMaxCanvasSide = 10000;
// The smallest canvas the game lays out whole: a cell is never less than 50 units, so a 10 x 10 board
// and its frame take 525 across; below 500 in height the dialogs' buttons fall under the banner's strip.
constexpr int kMinCanvasWidth = 525;
constexpr int kMinCanvasHeight = 500;
constexpr int kMaxAutoplayGames = 1000000;
// QUELLIX_VERSION is the project's version in the build (CMakeLists.txt), which the man pages and the
// AppStream metadata take too.

// A whole number from `low` to `high`, written with digits only; nothing for anything else.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool ReadBoard(const std::string& text, CommandLineOptions& options) {
    const auto side = WholeNumber(text, 8, 10);
    if (!side || (*side != 10 && *side != 8)) return false;
    options.board = *side;
    return true;
}

// "WIDTHxHEIGHT" in canvas units.
bool ReadCanvas(const std::string& text, CommandLineOptions& options) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto width = WholeNumber(std::string_view(text).substr(0, x), kMinCanvasWidth, kMaxCanvasSide);
    const auto height = WholeNumber(std::string_view(text).substr(x + 1), kMinCanvasHeight, kMaxCanvasSide);
    if (!width || !height) return false;
    options.canvasWidth = *width;
    options.canvasHeight = *height;
    return true;
}

bool ReadAutoplay(const std::string& text, CommandLineOptions& options) {
    const auto games = WholeNumber(text, 1, kMaxAutoplayGames);
    if (!games) return false;
    options.autoplay = *games;
    return true;
}

// Any 64-bit seed, written with digits only.
bool ReadSeed(const std::string& text, CommandLineOptions& options) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return false;
    options.seed = value;
    return true;
}

bool ReadBot(const std::string& text, CommandLineOptions& options) {
    if (text != "best" && text != "random") return false;
    options.bot = text == "best" ? CommandLineOptions::Bot::Best : CommandLineOptions::Bot::Random;
    return true;
}

bool ReadItems(const std::string& text, CommandLineOptions& options) {
    if (text != "on" && text != "off") return false;
    options.botItems = text == "on";
    return true;
}

bool ReadDataDir(const std::string& text, CommandLineOptions& options) {
    options.dataDir = text;
    return !text.empty();
}

bool ReadScreenshot(const std::string& text, CommandLineOptions& options) {
    options.screenshot = text;
    return !text.empty();
}

bool ReadFrameTimes(const std::string& text, CommandLineOptions& options) {
    options.frameTimes = text;
    return !text.empty();
}

// An option that takes a value, with what it accepts in plain words for its error line. CLI11 only
// collects the words given to it (none, one, or one per repetition): reading them is ours, so that
// every complaint names the option and what it takes.
struct ValueOption {
    const char* name;
    const char* valueName;  // in the usage
    const char* help;
    std::string accepts;
    std::function<bool(const std::string&, CommandLineOptions&)> read;
    std::vector<std::string> given;
};

std::vector<ValueOption> ValueOptions() {
    const std::string canvasSides = "a width from " + std::to_string(kMinCanvasWidth) + " and a height from " +
                                    std::to_string(kMinCanvasHeight) + ", each to " + std::to_string(kMaxCanvasSide);
    return {
        {"--data-dir", "DIR", "folder of the preferences and caches", "a folder", ReadDataDir, {}},
        {"--board", "10|8", "cells per side of the board", "10 or 8", ReadBoard, {}},
        {"--canvas",
         "WIDTHxHEIGHT",
         "canvas size in units, at least 525x500 and at most 10000x10000 (default 720x1280)",
         "WIDTHxHEIGHT, " + canvasSides + " (e.g. 720x1280)",
         ReadCanvas,
         {}},
        {"--screenshot",
         "FILE",
         "render the game scene offscreen to this PNG and exit",
         "a file name",
         ReadScreenshot,
         {}},
        {"--autoplay",
         "N",
         "a bot plays N games and prints the scores",
         "a whole number from 1 to " + std::to_string(kMaxAutoplayGames),
         ReadAutoplay,
         {}},
        {"--seed",
         "S",
         "the autoplay run's seed (default: from the clock)",
         "a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()),
         ReadSeed,
         {}},
        {"--bot", "best|random", "how the autoplay bot chooses (default best)", "best or random", ReadBot, {}},
        {"--items", "on|off", "whether the autoplay bot uses the item bar (default on)", "on or off", ReadItems, {}},
        {"--frame-times",
         "FILE",
         "the window's frame times (median, p99, max) to this JSON file at exit",
         "a file name",
         ReadFrameTimes,
         {}},
    };
}

// One line for a word on the command line that is no option of ours.
std::string Unexpected(const std::string& word) {
    if (word.rfind('-', 0) == 0)
        return word +
               ": no such option (the options are --data-dir, --board, --canvas, --headless, --fps, "
               "--screenshot, --autoplay, --seed, --bot, --items, --frame-times, --reminders, --help and "
               "--version)";
    return word + ": unexpected argument (quellix takes options only; see --help)";
}

// The first value option given wrongly, as one line; empty when all are right.
std::string ReadValues(std::vector<ValueOption>& values, CommandLineOptions& options) {
    for (ValueOption& o : values) {
        if (o.given.empty()) continue;
        if (o.given.size() > 1)
            return std::string(o.name) + ": expected " + o.accepts + " once, given " + std::to_string(o.given.size()) +
                   " times";
        const std::string& text = o.given.front();
        if (!o.read(text, options))
            return std::string(o.name) + ": expected " + o.accepts + ", got " + (text.empty() ? "nothing" : text);
    }
    return {};
}

bool Given(const std::vector<ValueOption>& values, std::string_view name) {
    for (const ValueOption& o : values)
        if (o.name == name) return !o.given.empty();
    return false;
}

// The first option given with one it does not go with, as one line; empty when none is.
std::string ReadCombination(const std::vector<ValueOption>& values) {
    const bool autoplay = Given(values, "--autoplay");
    for (const char* name : {"--seed", "--bot", "--items"})
        if (Given(values, name) && !autoplay) return std::string(name) + ": only with --autoplay";
    if (autoplay && Given(values, "--screenshot")) return "--screenshot: not with --autoplay";
    if (Given(values, "--frame-times") && Given(values, "--screenshot")) return "--frame-times: not with --screenshot";
    return {};
}

// Only the window has frames to time.
std::string ReadWindowOnly(const std::vector<ValueOption>& values, const CommandLineOptions& options) {
    if (options.headless && Given(values, "--frame-times"))
        return "--frame-times: only with the window, not with --headless";
    return {};
}

// --reminders only reads the data folder: the one option it goes with is --data-dir.
std::string ReadRemindersAlone(const std::vector<ValueOption>& values, const CommandLineOptions& options) {
    if (!options.reminders) return {};
    for (const ValueOption& o : values)
        if (!o.given.empty() && std::string_view(o.name) != "--data-dir")
            return std::string("--reminders: not with ") + o.name;
    return options.headless ? "--reminders: not with --headless" : "";
}

}  // namespace

std::optional<CommandLineOptions> CommandLineOptions::Parse(int argc, const char* const* argv, std::string& error,
                                                            std::string& helpText) {
    CommandLineOptions options;
    std::vector<ValueOption> values = ValueOptions();
    CLI::App app("Quellix Mordu: a block-placement puzzle", "quellix");
    for (ValueOption& o : values) {
        app.add_option(o.name, o.given, o.help)
            ->type_name(o.valueName)
            ->expected(0, 1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_flag("--reminders", options.reminders, "list the pending reminders and exit");
    app.add_flag("--fps", options.fps, "show the frame rate in the top left corner");
    app.set_version_flag("--version", "quellix " QUELLIX_VERSION, "print the name and version and exit");
    const std::string log = platform::LogFile::DefaultPath();
    app.footer("Log file: " + log + "\n  every line of the log, at most " +
               std::to_string(platform::LogFile::kCapBytes >> 20) + " MiB (the one before it: " + log +
               ".1).\n  The terminal shows the game's own warnings and errors; QUELLIX_LOG=warning or\n"
               "  QUELLIX_LOG=info shows more.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        error.clear();
        helpText = app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion& version) {
        error.clear();
        helpText = std::string(version.what()) + "\n";
        return std::nullopt;
    } catch (const CLI::ExtrasError&) {
        error = Unexpected(app.remaining().front());
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        // CLI11 messages can span lines; the game reports one.
        for (char& c : error)
            if (c == '\n') c = ' ';
        return std::nullopt;
    }
    error = ReadValues(values, options);
    if (error.empty()) error = ReadCombination(values);
    if (error.empty()) error = ReadRemindersAlone(values, options);
    if (error.empty()) error = ReadWindowOnly(values, options);
    if (!error.empty()) return std::nullopt;
    return options;
}

AutoplayOptions CommandLineOptions::BotOptions() const {
    return {.games = autoplay, .board = board, .bot = bot, .items = botItems, .seed = seed};
}

}  // namespace app
