#pragma once
#include <string_view>
#include <vector>

namespace tools {

// Piece characters given on the command line: each must be a shape of the catalogue ('X', the 5 x 5
// square, included: the engine can place it even though it is never dealt), and there must be exactly
// as many as the command takes.
class PieceArgs {
public:
    static std::vector<char16_t> Parse(std::string_view argument, std::string_view text, size_t count);
};

}  // namespace tools
