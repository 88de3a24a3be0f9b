#include "platform/services/ProcessSignals.h"

#include <csignal>
#include <initializer_list>

#include <SDL.h>
#include <pthread.h>

namespace platform {
namespace {

volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int) { quitRequested = 1; }

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a read or a sleep that the signal interrupts carries on
    sigaction(signal, &action, nullptr);
}

}  // namespace

void ProcessSignals::Install() {
    // SDL would otherwise turn SIGINT and SIGTERM into its own quit event, seen only by a window's loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Handle(signal, RequestQuit);
        sigaddset(&quitSignals, signal);
    }
    Handle(SIGPIPE, SIG_IGN);
    // A launcher may hand its blocked signals down to the game; one already waiting arrives now.
    pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

bool ProcessSignals::QuitRequested() { return quitRequested != 0; }

}  // namespace platform
