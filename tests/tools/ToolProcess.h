#pragma once
#include <string>
#include <vector>

namespace tools {

// Runs the built quellix-engine with the given arguments and collects what it did.
struct ToolProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    // stdoutPath: a file the tool's standard output is opened on for writing (e.g. /dev/full) instead
    // of being collected; out stays empty then. environment: "NAME=VALUE" entries that replace or add
    // to this process's environment for the tool.
    static ToolProcess Run(const std::vector<std::string>& args, const std::string& stdoutPath = "",
                           const std::vector<std::string>& environment = {});
    // The same with the tool's standard error on a pseudo-terminal, as in a terminal window; err holds
    // what the terminal received (its line discipline turns "\n" into "\r\n").
    static ToolProcess RunOnTerminal(const std::vector<std::string>& args);
};

}  // namespace tools
