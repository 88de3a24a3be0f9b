#pragma once
#include <string>
#include <vector>

// Runs the built quellix-engine with the given arguments and collects what it did.
struct ToolProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    // stdoutPath: a file the tool's standard output is opened on for writing (e.g. /dev/full) instead
    // of being collected; out stays empty then.
    static ToolProcess Run(const std::vector<std::string>& args, const std::string& stdoutPath = "");
};
