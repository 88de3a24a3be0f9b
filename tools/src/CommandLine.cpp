#include "tools/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <span>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "tools/ArgumentError.h"
#include "tools/BenchCommand.h"
#include "tools/BestCommand.h"
#include "tools/EvalCommand.h"
#include "tools/GenerateCommand.h"
#include "tools/OutputError.h"
#include "tools/PlayCommand.h"
#include "tools/ReportCommand.h"
#include "tools/SingleCommand.h"

namespace tools {

namespace {

constexpr int kBadArgument = 2;
constexpr int kFailure = 1;

void PrintError(const std::string& message) {
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::fprintf(stderr, "quellix-engine: %s\n", line.c_str());
}

// code, once everything written to standard output has reached its file (CLI11 writes the help through
// std::cout, the commands through stdio); otherwise kFailure, with the reason on stderr: a result that
// was not written is no success.
int Flushed(int code) {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
    PrintError(OutputError("to standard output", errno).what());
    return kFailure;
}

// Written with write(2) and no allocation: the memory is gone.
void PrintOutOfMemory() {
    constexpr const char* kLine = "quellix-engine: out of memory\n";
    const ssize_t ignored = write(STDERR_FILENO, kLine, std::strlen(kLine));
    (void)ignored;  // nothing is left to say where standard error goes nowhere
}

bool IsOutOfMemory(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::terminate_handler previousTerminate = nullptr;

// Out of memory where nothing catches it (a worker thread, a destructor): the one line and exit code 1.
// Anything else goes to the handler that was there before.
[[noreturn]] void Terminate() {
    if (IsOutOfMemory(std::current_exception())) {
        PrintOutOfMemory();
        _exit(kFailure);
    }
    if (previousTerminate != nullptr) previousTerminate();
    std::abort();
}

bool BeginsWithDash(const std::string& word) { return !word.empty() && word[0] == '-'; }

// "eval, single, ... and report": the commands' names, for the lines that list them.
std::string CommandNames(std::span<Command* const> commands, const char* lastJoin) {
    std::string names;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) names += i + 1 == commands.size() ? lastJoin : ", ";
        names += commands[i]->Name();
    }
    return names;
}

// The word the command line did not take where a command was due, when it is one: no option, and no
// command selected before it. Empty otherwise.
std::string UnknownCommand(const CLI::App& app, std::span<Command* const> commands) {
    if (std::any_of(commands.begin(), commands.end(), [](const Command* c) { return c->Selected(); })) return {};
    const std::vector<std::string> rest = app.remaining();
    if (rest.empty() || BeginsWithDash(rest.front())) return {};
    return rest.front();
}

// The words after the program name, reversed as CLI11 takes them. After a command that takes only
// positional arguments, the end-of-options mark "--" goes in front of the first word that begins with
// '-', so that a piece word such as "-TJ" is read as the argument it is rather than as options. A help
// flag before that word, and a "--" the user wrote, keep their meaning.
std::vector<std::string> Words(int argc, char** argv, std::span<Command* const> commands) {
    std::vector<std::string> words(argv + 1, argv + argc);
    const auto named = std::find_if_not(words.begin(), words.end(), BeginsWithDash);
    const bool onlyPositionals = named != words.end() && std::any_of(commands.begin(), commands.end(), [&](Command* c) {
                                     return c->Name() == *named && c->TakesOnlyPositionals();
                                 });
    if (onlyPositionals) {
        const auto first = std::find_if(named + 1, words.end(), [](const std::string& w) {
            return BeginsWithDash(w) && w != "-h" && w != "--help";
        });
        if (first != words.end() && *first != "--") words.insert(first, "--");
    }
    std::reverse(words.begin(), words.end());
    return words;
}

}  // namespace

int CommandLine::Run(int argc, char** argv) {
    const std::terminate_handler previous = std::set_terminate(Terminate);
    if (previous != Terminate) previousTerminate = previous;
    try {
        return RunCommand(argc, argv);
    } catch (const std::bad_alloc&) {
        // Unwound by now, so the results already written can still be flushed.
        PrintOutOfMemory();
        std::cout.flush();
        std::fflush(stdout);
        return kFailure;
    }
}

int CommandLine::RunCommand(int argc, char** argv) {
    CLI::App app{"The Quellix Mordu board engine on the command line; every result is one JSON line.",
                 "quellix-engine"};
    // At most one command; a missing one is reported below, an unknown word as an unexpected argument.
    app.require_subcommand(0, 1);
    // QUELLIX_VERSION is the project's version in the build (CMakeLists.txt), shared with the game.
    app.set_version_flag("--version", "quellix-engine " QUELLIX_VERSION, "Print the name and version and exit");
    EvalCommand eval(app);
    SingleCommand single(app);
    BestCommand best(app);
    GenerateCommand generate(app);
    PlayCommand play(app);
    BenchCommand bench(app);
    ReportCommand report(app);
    const std::array<Command*, 7> commands{&eval, &single, &best, &generate, &play, &bench, &report};

    try {
        app.parse(Words(argc, argv, commands));
    } catch (const CLI::ParseError& e) {
        // --help, --version and the like are "errors" with exit code 0: let CLI11 print them to stdout.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return Flushed(app.exit(e));
        const std::string unknown = UnknownCommand(app, commands);
        if (!unknown.empty())
            PrintError(unknown + ": no such command (the commands are " + CommandNames(commands, " and ") +
                       "; see --help)");
        else
            PrintError(e.what());
        return kBadArgument;
    }

    Command* selected = nullptr;
    for (Command* command : commands)
        if (command->Selected()) selected = command;
    if (!selected) {
        PrintError("a command is required: " + CommandNames(commands, " or ") + " (see --help)");
        return kBadArgument;
    }

    try {
        selected->Run();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const ArgumentError& e) {
        PrintError(e.what());
        return kBadArgument;
    } catch (const OutputError& e) {
        PrintError(e.what());
        return kFailure;
    } catch (const std::exception& e) {
        PrintError(std::string("error: ") + e.what());
        return kFailure;
    }
    return Flushed(0);
}

}  // namespace tools
