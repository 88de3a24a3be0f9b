/*
 * Converts actions to text and back, one action being a word of the form frame:kind:a:b:c and a
 * list being such words separated by white space. Text and Parse both take the spelling of a kind
 * from Name, so the two directions agree. ParseActions stops at the first bad word and returns no
 * partial list, only the reason in why.
 */
#include "app/autoplay/ChaosAction.h"

#include <array>
#include <charconv>

namespace app {

namespace {

// Parse looks kinds up in this list alone, so a new kind must be added here as well as in Name, or
// its own text is refused.
constexpr std::array<ChaosAction::Kind, 6> kKinds = {ChaosAction::Kind::Tap,    ChaosAction::Kind::Drag,
                                                     ChaosAction::Kind::Back,   ChaosAction::Kind::Pause,
                                                     ChaosAction::Kind::Answer, ChaosAction::Kind::Play};

// The whole text must be one number: "12x" fails because reading stops before the x, and so does a
// value out of range for T.
template <class T>
bool Number(std::string_view text, T& value) {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && read.ec == std::errc() && read.ptr == text.data() + text.size();
}

// The fields between the colons of one word.
std::vector<std::string_view> Fields(std::string_view word) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    while (true) {
        const size_t colon = word.find(':', from);
        // Empty fields are kept, so "5:tap:" yields three fields, the last of them empty.
        fields.push_back(word.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
        if (colon == std::string_view::npos) return fields;
        from = colon + 1;
    }
}

}  // namespace

const char* ChaosAction::Name(Kind kind) {
    switch (kind) {
        case Kind::Tap: return "tap";
        case Kind::Drag: return "drag";
        case Kind::Back: return "back";
        case Kind::Pause: return "pause";
        case Kind::Answer: return "answer";
        case Kind::Play: return "play";
    }
    return "?";
}

std::string ChaosAction::Text() const {
    return std::to_string(frame) + ":" + Name(kind) + ":" + std::to_string(a) + ":" + std::to_string(b) + ":" +
           std::to_string(c);
}

std::optional<ChaosAction> ChaosAction::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.size() != 5) return std::nullopt;
    ChaosAction action;
    if (!Number(fields[0], action.frame) || action.frame < 0) return std::nullopt;
    bool known = false;
    for (Kind kind : kKinds)
        if (fields[1] == Name(kind)) {
            action.kind = kind;
            known = true;
        }
    if (!known || !Number(fields[2], action.a) || !Number(fields[3], action.b) || !Number(fields[4], action.c))
        return std::nullopt;
    return action;
}

std::string ActionsText(const ChaosActions& actions) {
    std::string text;
    for (const ChaosAction& action : actions) text += (text.empty() ? "" : " ") + action.Text();
    return text;
}

std::optional<ChaosActions> ParseActions(std::string_view text, std::string& why) {
    ChaosActions actions;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        // The search gives npos when the last word runs to the end of the text; min turns that
        // into the size.
        const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::optional<ChaosAction> action = ChaosAction::Parse(word);
        if (!action) {
            why = "not an action: \"" + std::string(word) + "\" (expected frame:kind:a:b:c)";
            return std::nullopt;
        }
        // Equal frames are allowed. ChaosPlayer takes a script from the front and waits at the
        // first action whose frame is still to come, so an earlier one behind it would begin late.
        if (!actions.empty() && action->frame < actions.back().frame) {
            why = "the actions are not in the order of their frames at \"" + std::string(word) + "\"";
            return std::nullopt;
        }
        actions.push_back(*action);
        at = end;
    }
    return actions;
}

}  // namespace app
