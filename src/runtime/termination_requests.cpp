#include "termination_requests.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// The handler writes a byte to the pipe; the event loop reads it. Made once for the whole run.
std::array<int, 2> requestPipe{-1, -1};

// What ends the program for its owner; empty once it ran or its owner is gone.
std::function<void()> endRequested;
const QObject* endOwner = nullptr;

void endOnce() {
    if (const std::function<void()> end = std::exchange(endRequested, {}))
        end();
}

extern "C" void noteTerminationSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
    errno = savedErrno;
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

void onTerminationRequests(QObject& owner, std::function<void()> end) {
    endRequested = std::move(end);
    endOwner = &owner;
    // Qt's answer to a display that went away is exit(), with the owner and everything it holds still there.
    [[maybe_unused]] static const bool atExit = std::atexit(endOnce) == 0;
    if (requestPipe[0] >= 0 || ::pipe2(requestPipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, &owner);
        QObject::connect(notifier, &QSocketNotifier::activated, &owner, [] {
            char bytes[16];
            while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
            }
            endOnce();
        });
        handleSignals(noteTerminationSignal);
    }
    // Without the owner, nothing is left to end: the signals end the program as they would have.
    QObject::connect(&owner, &QObject::destroyed, [gone = &owner] {
        if (endOwner != gone)
            return;
        endOwner = nullptr;
        endRequested = {};
        handleSignals(SIG_DFL);
    });
#if QT_CONFIG(sessionmanager)
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &owner, [] { endOnce(); });
#endif
}
