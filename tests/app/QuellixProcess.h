#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Runs the built game with `arguments` on SDL's invisible drivers; its exit code and what it wrote
// to the error stream.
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
};
