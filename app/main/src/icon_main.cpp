// quellix-icon SIZE FILE: draws the game's icon (SpriteFactory::AppIcon) SIZE pixels square and writes
// it to FILE as a PNG. The build runs it for every size the desktop's icon theme takes.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/art/SpriteFactory.h"

using namespace app;

namespace {

constexpr int kMaxSize = 1024;

int Size(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size >= 1 && size <= kMaxSize ? size : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? Size(argv[1]) : 0;
    if (size == 0) {
        std::fprintf(stderr, "usage: quellix-icon SIZE FILE (SIZE from 1 to %d pixels)\n", kMaxSize);
        return 2;
    }
    const std::string why = SpriteFactory::AppIcon(size).texture()->SavePng(argv[2]);
    if (!why.empty()) std::fprintf(stderr, "quellix-icon: %s\n", why.c_str());
    return why.empty() ? 0 : 1;
}
