// quit_signals.cpp: the handler only sets a flag; the run loop reads it once a frame.
#include "app/quit_signals.h"

#include <csignal>

namespace sq {

namespace {

volatile std::sig_atomic_t quitSignal = 0; // process-wide: a signal handler can reach nothing else
struct sigaction previousInt {
}, previousTerm{};

extern "C" void onQuitSignal(int /*signal*/) {
    quitSignal = 1;
}

} // namespace

QuitSignals::QuitSignals() {
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

bool QuitSignals::raised() {
    return quitSignal != 0;
}

} // namespace sq
