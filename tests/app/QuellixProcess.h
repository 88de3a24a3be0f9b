#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Runs the built game with `arguments` on SDL's invisible drivers; its exit code and what it wrote
// to the error stream (messages(): the same without the debug log's lines).
struct QuellixProcess {
    int exitCode = -1;
    std::string errors;

    static QuellixProcess Run(const std::string& arguments,
                              const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
        const auto errFile = std::filesystem::temp_directory_path() /
                             ("quellix-stderr-" + std::to_string(::getpid()) + ".txt");
        const std::string command = "env " + environment + " " + std::string(QUELLIX_BINARY) + " " +
                                    arguments + " >/dev/null 2>" + errFile.string();
        const int status = std::system(command.c_str());
        QuellixProcess result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        result.errors = text.str();
        std::filesystem::remove(errFile);
        return result;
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
