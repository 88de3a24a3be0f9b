#pragma once

namespace tools {

// The tool's command line: builds the subcommands, parses, runs the selected one, and turns every
// failure into one line on stderr. Exit codes: 0 done (also --help), 2 bad command line or argument,
// 1 an engine failure, a result that could not be written (standard output, the records file) or
// memory that ran out (`quellix-engine: out of memory`, from any thread).
class CommandLine {
public:
    static int Run(int argc, char** argv);

private:
    static int RunCommand(int argc, char** argv);
};

}  // namespace tools
