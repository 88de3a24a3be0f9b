#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/config/DataManager.h"
#include "tests/game/config/ConfigFixture.h"

using namespace platform;

namespace desktop {

using namespace game;
using namespace game::cloud;

namespace {

// {"ShowAd": 0, "a": [[...]]} with the object itself as the first of `depth` levels.
std::string NestedDocument(int depth) {
    return R"({"ShowAd":0,"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

class ConfigDocumentTest : public ConfigFixture {
protected:
    std::string StorePath() const { return dataDir + "/remote-config.json"; }
    std::string Stored() const {
        std::ifstream in(StorePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Documents that would overflow the stack, fill the memory or block the start are refused before they
// are parsed, whether they come from the URL or from the copy kept at an earlier start (read with no URL
// set). A refused document is a failed fetch or no stored copy: the fallbacks apply, with one line why.
TEST_F(ConfigDocumentTest, HarmfulDocumentsAreRefusedFetchedAndStored) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int showAd;  // 0 when the document is read, the fallback 1 when refused
        std::string errorHas;  // the one error line; empty when there is none
    };
    const std::string deep = NestedDocument(5000);
    const std::string ignoring = "Ignoring the stored remote configuration " + StorePath() + ": ";
    const Case cases[] = {
        {"fetched, 5000 levels", [&] { ServeDocument(deep); }, 1, "the document is nested deeper than 32 levels"},
        {"fetched, 33 levels", [&] { ServeDocument(NestedDocument(33)); }, 1, "nested deeper than 32 levels"},
        {"fetched, 32 levels", [&] { ServeDocument(NestedDocument(32)); }, 0, ""},
        {"fetched, brackets inside a string",
         [&] { ServeDocument(R"({"ShowAd":0,"s":"\")" + std::string(5000, '[') + "\"}"); }, 0, ""},
        {"stored, 5000 levels", [&] { WriteFile("remote-config.json", deep); }, 1,
         ignoring + "the document is nested deeper than 32 levels"},
        {"stored, over the cap",
         [&] {
             WriteFile("remote-config.json", R"({"ShowAd":0,"pad":")" + std::string(size_t{1024} * 1024, 'x') + "\"}");
         },
         1, ignoring + "the document is larger than the 1 MiB cap"},
        {"fetched, a NUL and more after the object",
         [&] { ServeDocument(std::string(R"({"ShowAd":0})") + '\0' + "garbage"); }, 1,
         "the document is not JSON (a NUL byte at byte 12)"},
        {"fetched, a NUL at the end", [&] { ServeDocument(std::string(R"({"ShowAd":0})") + '\0'); }, 1,
         "the document is not JSON (a NUL byte at byte 12)"},
        {"stored, a NUL and more after the object",
         [&] { WriteFile("remote-config.json", std::string(R"({"ShowAd":0})") + '\0' + "{}"); }, 1,
         ignoring + "the document is not JSON (a NUL byte at byte 12)"},
        {"stored, a FIFO", [&] { ASSERT_EQ(mkfifo(StorePath().c_str(), 0600), 0); }, 1,
         ignoring + "not a regular file"},
        {"stored, a directory", [&] { std::filesystem::create_directory(StorePath()); }, 1,
         ignoring + "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        std::filesystem::remove_all(StorePath());
        Prefs::SetString("remote_config_url", "");
        log.reset();  // the lines of this case alone
        log = std::make_unique<platform::LogCapture>();
        c.prepare();
        StartApp();
        EXPECT_EQ(DataManager::ShowAd(), c.showAd);
        std::vector<std::string> errors = log->Texts(Level::Error);
        if (c.errorHas.empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.errorHas), std::string::npos) << errors[0];
        }
    }
}

// The copy in the data folder is the document as compact as it goes, and the next start reads it back.
TEST_F(ConfigDocumentTest, ActivatedValuesAreStoredCompactAndReadBack) {
    const std::string document =
        R"({"DelayFullBanner":45.5,"ShowAd":0,"a":)" + std::string(31, '[') + std::string(31, ']') + "}";
    ServeDocument(document);
    StartApp();
    EXPECT_EQ(Stored(), document);

    NewProcess();
    Prefs::SetString("remote_config_url", "");
    StartApp();
    EXPECT_EQ(DataManager::ShowAd(), 0);
    EXPECT_EQ(DataManager::DelayFullBanner(), 45.5f);
}

// A store that cannot be written says so once, leaves no half-written file behind, and the copy of the
// earlier start stays for the next one.
TEST_F(ConfigDocumentTest, AFailedWriteKeepsTheEarlierCopy) {
    ServeDocument(R"({"ShowAd":0})");
    StartApp();
    const std::string earlier = Stored();
    ASSERT_FALSE(earlier.empty());

    NewProcess();
    const std::string temporary = StorePath() + ".tmp";
    std::filesystem::create_symlink("/dev/full", temporary);  // every write there fails: the disk is full
    ServeDocument(R"({"ShowAd":1,"ShowCross":1})");
    StartApp();
    std::vector<std::string> errors = log->Texts(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot write the active remote configuration"), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary))) << "left behind";
    EXPECT_EQ(Stored(), earlier);
}

}  // namespace

}  // namespace desktop
