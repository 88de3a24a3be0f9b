#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

namespace {

namespace fs = std::filesystem;

// Without a sound device the game says so in one line of its own. The sound library's complaints
// while it looks for one (ALSA's "ALSA lib ..." lines about its configuration) are not printed before it.
TEST(SoundDevice, WithoutOneTheGameSaysSoInOneLineOfItsOwn) {
    const fs::path folder = fs::temp_directory_path() / ("quellix-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path emptyConfig = folder / "alsa.conf";
    std::ofstream(emptyConfig).close();
    struct Case {
        const char* what;
        std::string environment;
    };
    const Case cases[] = {
        {"a device that does not exist", "AUDIODEV=no-such-device"},
        {"no ALSA configuration at all", "ALSA_CONFIG_PATH=" + emptyConfig.string()},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A file of its own per case: the shell starts the game in the background before the game's
        // redirection has made the file, so a shared one would still show the last case's line.
        const fs::path errors = folder / ("errors-" + std::to_string(index++) + ".txt");
        // The game without a window opens its sound at start; once it has said so (at most 20 s on a
        // loaded machine), a quit signal ends it cleanly.
        const std::string command = "sh -c 'env SDL_AUDIODRIVER=alsa " + c.environment + " " + QUELLIX_BINARY +
                                    " --headless --data-dir " + (folder / "data").string() + " >/dev/null 2>" +
                                    errors.string() + " & game=$!; for i in $(seq 200); do grep -qs \"runs silent\" " +
                                    errors.string() +
                                    " && break; sleep 0.1; done; sleep 0.2; kill -TERM $game; wait $game'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        int lines = 0;
        for (std::string line; std::getline(text, line); ++lines)
            EXPECT_NE(line.rfind("ALSA lib", 0), 0u) << c.what << ": " << line;
        EXPECT_EQ(lines, 1) << c.what << ":\n" << text.str();
        EXPECT_NE(text.str().find("the game runs silent"), std::string::npos) << c.what << ":\n" << text.str();
    }
    fs::remove_all(folder);
}

}  // namespace

}  // namespace app
