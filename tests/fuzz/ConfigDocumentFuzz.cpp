// The remote configuration as fetched or as kept in the data folder: any text is refused or read, and
// a document that was read is kept in a form that reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "desktop/cloud/ConfigDocument.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::string why;
    const auto document = desktop::ConfigDocument::Parse(fuzz::Text(data, size), why);
    if (!document) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    // Every byte received is the document's: no JSON text holds a NUL byte, so none was read past.
    FUZZ_CHECK(fuzz::Text(data, size).find('\0') == std::string_view::npos);
    for (const auto& [name, value] : document->values) {
        (void)value.Int64Value();
        (void)value.DoubleValue();
        (void)value.StringValue();
        (void)value.Describe();
    }
    const auto kept = desktop::ConfigDocument::Parse(document->Compact(), why);
    FUZZ_CHECK(kept && kept->values.size() == document->values.size());
    for (const auto& [name, value] : document->values) {
        const auto found = kept->values.find(name);
        FUZZ_CHECK(found != kept->values.end() && found->second.Describe() == value.Describe());
    }
    return 0;
}
