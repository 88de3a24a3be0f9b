#include <string>

#include <gtest/gtest.h>

#include "platform/services/JsonText.h"

namespace platform {

namespace {

using namespace std::string_literals;

// A document whose bytes hold a NUL is no document: the parser would stop at the NUL and take what
// stands before it for the whole.
TEST(JsonText, BytesWithANulAreNoDocumentWhateverStandsBeforeIt) {
    const struct {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"an object", R"({"ShowCross":1})", true},
        {"an object, then a NUL and more", "{\"ShowCross\":1}\0garbage"s, false},
        {"an object, then a NUL", "{\"ShowCross\":1}\0"s, false},
        {"a NUL inside a string", "[\"a\0b\"]"s, false},
        {"a NUL first", "\0{}"s, false},
        {"no JSON", "{", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const nlohmann::json document = JsonText::Parse(k.text);
        EXPECT_EQ(!document.is_discarded(), k.read);
    }
}

}  // namespace

}  // namespace platform
