#pragma once
#include <functional>
#include <string>

namespace platform {

class Application {
public:
    static constexpr const char* identifier = "com.quellix.mordu";

    // The persistent data folder: --data-dir, else $XDG_DATA_HOME/quellix-mordu, else
    // ~/.local/share/quellix-mordu. Created on first use. Main thread (or before other threads start).
    static const std::string& persistentDataPath();
    // Why that first use could not create the folder ("cannot create the data folder <dir>: <why>"),
    // or empty. Nothing is logged: the caller decides, since a game without its folder cannot keep a save.
    static const std::string& dataFolderError();
    // An empty path drops the override: the next persistentDataPath() reads the environment again.
    static void SetPersistentDataPath(const std::string& path);
    // The folder of what the game keeps about its own running (the log file): $XDG_STATE_HOME/quellix-mordu,
    // else ~/.local/state/quellix-mordu. Read from the environment at each call; not created here.
    static std::string stateFolder();

    // Opens an http, https or market URL with the desktop's handler, started directly (no shell).
    // Returns false, and logs why, for any other scheme or when the handler cannot be started.
    static bool OpenURL(const std::string& url);
    // What OpenURL hands an accepted URL to (the default starts xdg-open); null puts the default back.
    // Tests use it so that nothing is really opened.
    using UrlLauncher = std::function<bool(const std::string& url)>;
    static void SetUrlLauncher(UrlLauncher launcher);

    static void Quit();  // the frame loop ends after the current frame
    static bool IsQuitting();
    static void CancelQuit();  // for a frame loop started again in the same process (restarts, tests)
    static int targetFrameRate;  // 60 unless changed
};

}  // namespace platform
