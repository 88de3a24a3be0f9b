// The engine tool's command line: the input is its words, separated by zero bytes. Every command line
// ends in a result, the help or one error line with its exit code. The commands that play whole games
// or write files (play, bench, report) are left out: their run time is their arguments' to choose.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzCheck.h"
#include "tools/CommandLine.h"

using namespace tools;

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words{"quellix-engine"};
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\0', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool RunsLong(const std::vector<std::string>& words) {
    for (const std::string& word : words)
        if (word == "play" || word == "bench" || word == "report") return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* const quiet = std::freopen("/dev/null", "w", stdout);
    FUZZ_CHECK(quiet != nullptr);
    if (size > 512) return 0;
    std::vector<std::string> words = Words(fuzz::Text(data, size));
    if (RunsLong(words)) return 0;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int code = CommandLine::Run(int(words.size()), argv.data());
    FUZZ_CHECK(code == 0 || code == 1 || code == 2);
    return 0;
}
