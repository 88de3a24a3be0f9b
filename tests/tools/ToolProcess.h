#pragma once
#include <string>
#include <vector>

// Runs the built quellix-engine with the given arguments and collects what it did.
struct ToolProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    static ToolProcess Run(const std::vector<std::string>& args);
};
