#include "app/Signals.h"

namespace app {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

void noteStop(int signal) { stopSignal = signal; }

constexpr int kHandled[3] = {SIGTERM, SIGINT, SIGPIPE};

} // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    // Reset to the default on delivery: the second signal ends the program at once. Restarted
    // system calls: a write in progress finishes instead of failing with EINTR.
    stop.sa_flags = SA_RESETHAND | SA_RESTART;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(kHandled[i], kHandled[i] == SIGPIPE ? &ignore : &stop, &previous_[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kHandled[i], &previous_[i], nullptr);
}

int StopSignals::received() { return stopSignal; }

} // namespace app
