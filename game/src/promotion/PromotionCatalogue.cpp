/*
 * Turns catalogue text into app records, in two stages of checking. ReadDocument first accepts or
 * refuses the text as a whole, by size, depth, syntax and outer shape; Parse then walks the "apps"
 * array, where EntryFault judges an entry and ToApp converts it. A refused document gives nullopt,
 * while a faulty entry costs only itself. An array with no usable entry therefore gives an empty
 * list, which is a different result from nullopt.
 */
#include "game/promotion/PromotionCatalogue.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

using namespace platform;

namespace game {

using nlohmann::json;

namespace {

constexpr const char* kTextFields[] = {"id", "name", "package", "image", "fullImage", "link"};

// Why the entry cannot be an app, or empty when it can.
std::string EntryFault(const json& entry) {
    if (!entry.is_object()) return "it is not an object";
    // Presence is tested before the lookup because operator[] on a const json object must not be
    // given a missing key.
    for (const char* field : kTextFields)
        if (!entry.contains(field) || !entry[field].is_string())
            return std::string("\"") + field + "\" is missing or not a string";
    if (!entry.contains("score") || !entry["score"].is_number_integer())
        return "\"score\" is missing or not an integer";
    const int64_t score = entry["score"].get<int64_t>();
    if (score < INT32_MIN || score > INT32_MAX) return "\"score\" is out of range";
    if (!AppPromotionData::IsSafeId(entry["id"].get<std::string>()))
        return "its id may hold only letters, digits, '.', '_' and '-', and may not be \".\" or \"..\"";
    return {};
}

// Call this only for an entry that EntryFault has passed: the lookups need the keys to exist, and
// get<std::string> throws on a value of another type.
AppPromotionData ToApp(const json& entry) {
    auto text = [&entry](const char* field) { return entry[field].get<std::string>(); };
    return AppPromotionData(text("id"), text("name"), text("package"), text("image"), text("fullImage"), text("link"),
                            int32_t(entry["score"].get<int64_t>()));
}

// The document's object, or null with `why` set. The parser's callback sees every value with its depth:
// one too deep stops the document, and the rest is not kept.
std::optional<json> ReadDocument(std::string_view text, std::string& why) {
    if (text.size() > PromotionCatalogue::kMaxBytes) {
        why = "it is over " + std::to_string(PromotionCatalogue::kMaxBytes) + " bytes";
        return std::nullopt;
    }
    bool tooDeep = false;
    json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
        // Once set, the flag stays set, so later values are discarded too.
        if (depth >= PromotionCatalogue::kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    json document = platform::JsonText::Parse(text, depthCheck);
    // Depth is tested first because a document cut short by the callback could also fail the tests
    // below and be given the wrong reason.
    if (tooDeep)
        why = "it is nested deeper than " + std::to_string(PromotionCatalogue::kMaxDepth) + " levels";
    else if (document.is_discarded())
        why = "it is not JSON";
    else if (!document.is_object() || !document.contains("apps") || !document["apps"].is_array())
        why = "it is not an object with an \"apps\" array";
    else
        return document;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<AppPromotionData>> PromotionCatalogue::Parse(std::string_view text, std::string_view source) {
    std::string why;
    const std::optional<json> document = ReadDocument(text, why);
    if (!document) {
        Log::Error("Promotion catalogue " + std::string(source) + " refused: " + why, Log::Channel::Diagnostic);
        return std::nullopt;
    }
    std::vector<AppPromotionData> apps;
    const json& entries = (*document)["apps"];
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index counts skipped entries too, so it matches the position in the document: of
        // three entries with the second faulty, "app 1" is logged and two apps are returned.
        if (const std::string fault = EntryFault(entries[i]); !fault.empty()) {
            Log::Error(
                "Promotion catalogue " + std::string(source) + ": app " + std::to_string(i) + " skipped: " + fault,
                Log::Channel::Diagnostic);
            continue;
        }
        apps.push_back(ToApp(entries[i]));
    }
    return apps;
}

}  // namespace game
