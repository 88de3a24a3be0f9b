#include "tools/CommandLine.h"

int main(int argc, char** argv) { return CommandLine::Run(argc, argv); }
