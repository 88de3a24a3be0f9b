#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One thing the chaos player does, from the frame it begins. Its numbers are choices read at that
// moment against what the scene shows then (the n-th control that takes hits, modulo their count; a
// slot; a target), never positions remembered from another run, so that a list with actions taken out
// still plays: what is left acts on whatever the scene has become.
//
// Written as "frame:kind:a:b:c", actions separated by spaces; see Text and Parse.
struct ChaosAction {
    enum class Kind {
        Tap,  // a: which control (modulo those taking hits); b: how (see ChaosPlayer); c: where off its centre
        Drag,  // a: which slot; b: where to (a fitting place, any cell, the item bar, anywhere); c: how fast
        Back,  // the back key; a: how many presses, one frame apart
        Pause,  // the app leaves the screen; a: how (focus, minimise, several in one frame); b: for how long
        Answer,  // an ad, a popup or the quit question answered; a: which answer; b: how long to wait first
        Play,  // handed over to ordinary play until a placement or a game over; a: the planner's seed
    };
    int64_t frame = 0;
    Kind kind = Kind::Tap;
    uint32_t a = 0, b = 0, c = 0;

    bool operator==(const ChaosAction&) const = default;

    static const char* Name(Kind kind);
    std::string Text() const;
    static std::optional<ChaosAction> Parse(std::string_view text);
};

using ChaosActions = std::vector<ChaosAction>;

std::string ActionsText(const ChaosActions& actions);
// None, with `why` naming the first word that is not an action.
std::optional<ChaosActions> ParseActions(std::string_view text, std::string& why);

}  // namespace app
