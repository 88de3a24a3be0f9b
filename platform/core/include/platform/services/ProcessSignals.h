#pragma once

namespace platform {

// How the process hears that it should end: SIGTERM (the session ending, `kill`), SIGINT (Ctrl-C) and
// SIGHUP (the terminal closed) only raise a flag, which the frame loop reads between frames to end the
// game cleanly, through Application::Quit, with the preference store committed. SIGPIPE is ignored:
// a closed socket or pipe is an error where it is written, not the end of the game.
//
// main() calls Install before anything else, so that even a signal in the first moments of the start
// ends the game cleanly; SDL is told to leave these signals alone. Install also lifts a block on the
// three that the process may have inherited, so that they reach it at all.
class ProcessSignals {
public:
    static void Install();
    // True once one of the three signals has arrived (async-signal-safe to set, cheap to read).
    static bool QuitRequested();
};

}  // namespace platform
