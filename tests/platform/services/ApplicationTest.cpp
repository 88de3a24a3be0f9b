/*
 * Checks the data folder, link opening and quit flag of Application against the real environment
 * and file system. The state under test is static and outlives a test, so the fixture resets it
 * and removes a temporary folder made for that test. Variables such as HOME and PATH are changed
 * through a scoped guard, which puts them back even when a fatal assertion leaves the test early.
 * Links go first to a launcher that records them, then through the default one to a script the
 * test writes under the name xdg-open.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/Application.h"
#include "platform/services/LogCapture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was unset is unset again, not left empty. Two guards on one name unwind in
    // reverse order: HOME goes from elsewhere back to home and then to its first value.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive the guard; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so this has to be a writable array.
        char pattern[] = "/tmp/application-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        // A launcher set by a test may hold references to its locals, so it must be gone before
        // another test opens a link.
        Application::SetUrlLauncher(nullptr);
        Application::CancelQuit();
        fs::remove_all(folder);
    }
    std::string folder;
};

TEST_F(ApplicationTest, DataPathComesFromTheOptionThenXdgThenHomeAndIsCreated) {
    const std::string home = folder + "/home";
    struct Case {
        const char* name;
        std::string dataDir;  // --data-dir; empty when not given
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const Case cases[] = {
        {"option wins", folder + "/custom/dir", folder + "/xdg", folder + "/custom/dir"},
        {"xdg data home", "", folder + "/xdg", folder + "/xdg/quellix-mordu"},
        {"xdg unset", "", std::nullopt, home + "/.local/share/quellix-mordu"},
        {"xdg empty", "", "", home + "/.local/share/quellix-mordu"},
        {"xdg relative is ignored", "", "relative/xdg", home + "/.local/share/quellix-mordu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv homeEnv("HOME", home);
        // This has to drop the path resolved for the case before, or that path would be returned
        // again.
        Application::SetPersistentDataPath(c.dataDir);

        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        // Resolved once: later changes to the environment do not move the folder under the game.
        ScopedEnv moved("HOME", folder + "/elsewhere");
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        // The last three cases expect the same folder; leftovers would let is_directory pass
        // without it being created.
        for (const char* made : {"/home", "/xdg", "/custom"}) fs::remove_all(folder + made);
    }
}

TEST_F(ApplicationTest, OpensOnlyWebAndStoreLinks) {
    std::vector<std::string> launched;
    Application::SetUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool opens;
    };
    // The NUL case gives its length: 20 characters of link, the NUL and 6 more make 27. Without it
    // the string would end at the NUL and be an accepted link.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com/", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"market://details?id=com.quellix.mordu", true},
        {"market://search?q=pub:\"Some Publisher\"&c=apps", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"example.com/no-scheme", false},
        {"-h", false},
        {"", false},
        {"https:", false},
        {"market:", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\x1b[31mred", false},
        {std::string("https://example.com/\0hidden", 27), false},
        {"https://example.com/\x7f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        launched.clear();
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], c.url);
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(launched.empty());
            std::vector<std::string> errors = log.Texts(LogCapture::Level::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].find_first_of("\n\r\x1b"), std::string::npos) << "the log line stays one clean line";
        }
    }
    Application::SetUrlLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));  // the launcher's failure is the answer
}

// The real launcher, with a stand-in xdg-open first on PATH: the URL arrives as one argument, untouched
// by any shell, and OpenURL returns without waiting for the handler.
TEST_F(ApplicationTest, StartsXdgOpenWithTheUrlAsItsOnlyArgument) {
    std::string record = folder + "/arguments";
    std::string script = folder + "/xdg-open";
    // The record is written aside and renamed, so the loop below cannot read half of it. The sleep
    // of 0.3 s is longer than the 250 ms allowed, so waiting for the script would fail the test.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << record << ".tmp\nmv " << record << ".tmp "
                          << record << "\nsleep 0.3\n";
    chmod(script.c_str(), 0755);
    // The old PATH stays behind the folder because the script needs mv and sleep.
    ScopedEnv path("PATH", folder + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));

    const std::string url = "https://example.com/a b?x=$(touch " + folder + "/pwned)&y='q';ls";
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));

    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists(folder + "/pwned"));
}

TEST_F(ApplicationTest, MissingHandlerIsReportedNotThrown) {
    ScopedEnv path("PATH", folder);  // no xdg-open anywhere
    LogCapture log;
    // A failed start has to be known before the call returns, though the call does not wait for a
    // started handler to finish.
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "xdg-open"), 1);
}

TEST_F(ApplicationTest, QuitIsRememberedUntilCancelled) {
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_STREQ(Application::identifier, "com.quellix.mordu");
    EXPECT_FALSE(Application::IsQuitting());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    Application::CancelQuit();
    EXPECT_FALSE(Application::IsQuitting());
}

}  // namespace
