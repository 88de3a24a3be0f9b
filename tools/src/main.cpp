/*
 * Program entry point; the exit code comes from CommandLine::Run.
 */
#include "tools/CommandLine.h"

using namespace tools;

int main(int argc, char** argv) { return CommandLine::Run(argc, argv); }
