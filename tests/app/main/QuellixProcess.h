#pragma once
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace app {

// Runs the built game with `arguments` on SDL's invisible drivers, with a log folder of its own; its
// exit code, what it wrote to the output and error streams (messages(): the error stream without the
// debug log's lines) and its log file.
struct QuellixProcess {
    int exitCode = -1;
    std::string output;
    std::string errors;
    std::string log;  // the log file, the part it rolled over first

    static QuellixProcess Run(const std::string& arguments,
                              const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
        return RunProgram(QUELLIX_BINARY, arguments, environment);
    }

    // The same for another of the built programs.
    static QuellixProcess RunProgram(const std::string& program, const std::string& arguments,
                                     const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
        static std::atomic<int> runs{0};  // runs may go at the same time
        const auto stem = std::filesystem::temp_directory_path() /
                          ("quellix-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        const std::string outFile = stem.string() + "-stdout.txt", errFile = stem.string() + "-stderr.txt";
        const std::string state = stem.string() + "-state";
        const std::string command = "env XDG_STATE_HOME=" + state + " env " + environment + " " + program + " " +
                                    arguments + " >" + outFile + " 2>" + errFile;
        const int status = std::system(command.c_str());
        QuellixProcess result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.output = Slurp(outFile);
        result.errors = Slurp(errFile);
        const std::string logFile = state + "/quellix-mordu/quellix.log";
        result.log = Slurp(logFile + ".1") + Slurp(logFile);
        std::filesystem::remove_all(state);
        return result;
    }

    // The file's text; the file is removed.
    static std::string Slurp(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::filesystem::remove(file);
        return text.str();
    }

    // What the program itself says on the error stream, without the game's debug log, which shares it
    // (its lines carry the logger's tag "[quellix] [").
    static std::string WithoutLog(const std::string& text) {
        std::istringstream lines(text);
        std::string line, said;
        while (std::getline(lines, line))
            if (line.find("] [quellix] [") == std::string::npos) said += line + "\n";
        return said;
    }
    std::string messages() const { return WithoutLog(errors); }
};

}  // namespace app
