/*
 * Reads the script that decides how the test ads behave and hands out its entries one by one. The
 * constructor reads the file and gives the text to Parse, where Reader checks the JSON against the
 * tables below and sorts the entries into one queue per slot; Next then takes from the front of a
 * queue. A script counts as a whole or not at all: the first fault discards it, one error line
 * names the place, and the ads run on the defaults.
 */
#include "desktop/ads/AdSandbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace desktop {

namespace {

using nlohmann::json;
using Outcome = AdSandbox::Outcome;
using Slot = AdSandbox::Slot;

struct Word {
    const char* text;
    Outcome outcome;
};
// The spelling of each outcome in the script. An outcome has to be listed both here and in a
// format's outcomes below before a script can use it there; error messages list the words in this
// order.
constexpr Word kWords[] = {
    {"succeed", Outcome::Succeed},
    {"fail-load", Outcome::FailLoad},
    {"fail-show", Outcome::FailShow},
    {"skip", Outcome::Skip},
    {"complete", Outcome::Complete},
    {"indeterminate", Outcome::Indeterminate},
    {"reward-before-close", Outcome::RewardBeforeClose},
    {"reward-after-close", Outcome::RewardAfterClose},
};

struct Format {
    const char* network;
    const char* format;
    Slot slot;
    bool rewarded;
    std::vector<Outcome> outcomes;  // what such an ad can be told to do
};

// Built at the first call and kept from then on, so the pointers FormatNamed returns stay valid. A
// row ties a network and format name to the queue its entries go to. A further network would also
// need naming in KnownNetwork's message, which is written out by hand.
const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        {"admob", "banner", Slot::AdmobBanner, false, {Outcome::Succeed, Outcome::FailLoad}},
        {"admob", "interstitial", Slot::AdmobInterstitial, false, {Outcome::Succeed, Outcome::FailLoad}},
        {"admob",
         "rewarded",
         Slot::AdmobRewarded,
         true,
         {Outcome::Succeed, Outcome::FailLoad, Outcome::FailShow, Outcome::Skip, Outcome::RewardBeforeClose,
          Outcome::RewardAfterClose}},
        {"vexa",
         "interstitial",
         Slot::VexaInterstitial,
         false,
         {Outcome::Succeed, Outcome::FailLoad, Outcome::FailShow, Outcome::Skip, Outcome::Complete,
          Outcome::Indeterminate}},
        {"vexa",
         "rewarded",
         Slot::VexaRewarded,
         true,
         {Outcome::Succeed, Outcome::FailLoad, Outcome::FailShow, Outcome::Skip, Outcome::Complete,
          Outcome::Indeterminate}},
    };
    return formats;
}

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// The words a format accepts, for error messages: "succeed, fail-load" for admob.banner.
std::string WordsOf(const Format& format) {
    std::vector<std::string> words;
    for (const Word& word : kWords)
        if (std::count(format.outcomes.begin(), format.outcomes.end(), word.outcome)) words.push_back(word.text);
    return Join(words);
}

// Parsing stops at the first fault; each step says where it is in the document.
class Reader {
public:
    // The reader keeps a reference to `why`, so the string must outlive it.
    explicit Reader(std::string& why) : why_(why) {}

    // An empty object passes and leaves the queues empty. On false, `script` may already hold the
    // entries read before the fault, so the caller must drop it.
    bool Document(const json& document, AdSandbox::Script& script) {
        if (!Object(document, "the document")) return false;
        for (const auto& [network, formats] : document.items()) {
            if (!KnownNetwork(network) || !Object(formats, network)) return false;
            for (const auto& [name, list] : formats.items())
                if (!List(network, name, list, script)) return false;
        }
        return true;
    }

private:
    // Returns false so that a check can end in "|| Fail(...)" or "return Fail(...)".
    bool Fail(std::string what) {
        why_ = std::move(what);
        return false;
    }
    bool Object(const json& value, const std::string& where) {
        return value.is_object() || Fail(where + " is a JSON " + value.type_name() + ", not an object");
    }
    bool KnownNetwork(const std::string& network) {
        for (const Format& format : Formats())
            if (network == format.network) return true;
        return Fail("unknown network \"" + network + "\" (expected admob or vexa)");
    }
    // Null when the network has no such format, with the reason already set, so the caller just
    // returns.
    const Format* FormatNamed(const std::string& network, const std::string& name) {
        for (const Format& format : Formats())
            if (network == format.network && name == format.format) return &format;
        std::vector<std::string> names;
        for (const Format& format : Formats())
            if (network == format.network) names.push_back(format.format);
        Fail("unknown format \"" + network + "." + name + "\" (expected " + Join(names) + ")");
        return nullptr;
    }

    // Entries join their queue in the order of the array, which is the order in which Next hands
    // them out.
    bool List(const std::string& network, const std::string& name, const json& list, AdSandbox::Script& script) {
        const Format* format = FormatNamed(network, name);
        if (format == nullptr) return false;
        const std::string where = network + "." + name;
        if (!list.is_array()) return Fail(where + " is a JSON " + std::string(list.type_name()) + ", not an array");
        for (size_t i = 0; i < list.size(); ++i) {
            AdSandbox::Entry entry;
            if (!EntryOf(*format, where + "[" + std::to_string(i) + "]", list[i], entry)) return false;
            script[size_t(format->slot)].push_back(entry);
        }
        return true;
    }

    // A bare word is short for an object with only an outcome. Keys left out keep the defaults of
    // Entry, so {} is a default ad that holds a place in the queue. Errors name the exact spot,
    // such as admob.rewarded[1].countdown.
    bool EntryOf(const Format& format, const std::string& where, const json& value, AdSandbox::Entry& entry) {
        if (value.is_string()) return OutcomeOf(format, where, value, entry.outcome);
        if (!value.is_object())
            return Fail(where + " is a JSON " + std::string(value.type_name()) + ", not an outcome word or an object");
        for (const auto& [key, member] : value.items()) {
            const std::string at = where + "." + key;
            bool ok = false;
            if (key == "outcome") {
                ok = member.is_string() ? OutcomeOf(format, at, member, entry.outcome) : Fail(at + " is not a string");
            } else if (key == "loadDelay") {
                ok = Seconds(at, member, entry.loadDelay);
            } else if (key == "countdown") {
                ok = format.rewarded ? Seconds(at, member, entry.countdown)
                                     : Fail(at + ": only rewarded videos count down");
            } else {
                ok = Fail("unknown key \"" + at + "\" (expected outcome, loadDelay or countdown)");
            }
            if (!ok) return false;
        }
        return true;
    }

    // The value must be a string, which both callers check first, because get throws on another
    // type. A word that exists but does not suit the format is refused like an unknown one: "skip"
    // for admob.banner, for instance.
    bool OutcomeOf(const Format& format, const std::string& where, const json& value, Outcome& outcome) {
        const std::string text = value.get<std::string>();
        for (const Word& word : kWords)
            if (text == word.text && std::count(format.outcomes.begin(), format.outcomes.end(), word.outcome)) {
                outcome = word.outcome;
                return true;
            }
        return Fail(where + ": unknown outcome \"" + text + "\" (expected " + WordsOf(format) + ")");
    }

    bool Seconds(const std::string& where, const json& value, float& seconds) {
        if (!value.is_number()) return Fail(where + " is a JSON " + std::string(value.type_name()) + ", not a number");
        const double number = value.get<double>();
        // Both ends are allowed. Written as a negated range so that a NaN, which fails every
        // comparison, is refused too; the check is made in double before narrowing to float.
        if (!(number >= 0.0 && number <= AdSandbox::kMaxSeconds))
            return Fail(where + " is " + value.dump() + ", not between 0 and " +
                        std::to_string(int(AdSandbox::kMaxSeconds)) + " seconds");
        seconds = float(number);
        return true;
    }

    std::string& why_;
};

// The file's text, or none with `why` saying what stops it being read. No file is no script, and no
// fault: `why` stays empty.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& why) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before `error`, which can be set for a missing file as well; the other way round,
    // having no script would be reported as a fault.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    // Checked before the file is opened, since opening a FIFO could wait for a writer.
    if (error || status.type() != std::filesystem::file_type::regular) {
        why = error ? error.message() : "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte past the cap is enough to know the file is too large, however large it is.
    std::string text(AdSandbox::kMaxBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    // A file shorter than the buffer sets the stream's fail bit on a good read, so only a failed
    // open or a bad stream counts as an error.
    if (!in.is_open() || in.bad()) {
        why = "cannot be read";
        return std::nullopt;
    }
    if (text.size() > AdSandbox::kMaxBytes) {
        why = "larger than " + std::to_string(AdSandbox::kMaxBytes / 1024) + " KiB";
        return std::nullopt;
    }
    return text;
}

}  // namespace

// A missing file leaves `why` empty, so nothing is logged. A file that cannot be read or parsed
// logs its reason, and the game starts all the same.
AdSandbox::AdSandbox(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
    std::string why;
    std::optional<std::string> text = ReadFile(path, why);
    std::optional<Script> script = text ? Parse(*text, why) : std::nullopt;
    if (script) {
        script_ = std::move(*script);
    } else if (!why.empty()) {
        platform::Log::Error(path.string() + ": " + why + "; every ad runs on the defaults",
                             platform::Log::Channel::Diagnostic);
    }
}

std::optional<AdSandbox::Script> AdSandbox::Parse(std::string_view text, std::string& why) {
    const json document = platform::JsonText::Parse(text);
    // A syntax error arrives here as a discarded value, not as an exception.
    if (document.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    // Filled locally and returned only when the whole document passed, so a half-read script never
    // reaches the caller.
    Script script;
    if (!Reader(why).Document(document, script)) return std::nullopt;
    return script;
}

// Each call uses up one entry. With two entries in a slot, the third call and those after it get a
// default Entry. The front is copied before pop_front destroys it.
AdSandbox::Entry AdSandbox::Next(Slot slot) {
    std::deque<Entry>& list = script_[size_t(slot)];
    if (list.empty()) return Entry{};
    Entry entry = list.front();
    list.pop_front();
    return entry;
}

}  // namespace desktop
