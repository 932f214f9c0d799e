#pragma once

#include <functional>

class QObject;

// Calls end, once, when the program is asked to end from outside while owner lives: SIGTERM, SIGHUP or SIGINT,
// the end of the desktop session, or the loss of the display, after which Qt ends the program through exit().
// The signals are only noted in their handler and acted on in the event loop, where end may do anything it needs
// to. Since the display may be gone, end asks nothing and uses nothing of the display; it ends the program, or
// leaves that to whoever is ending it already.
void onTerminationRequests(QObject& owner, std::function<void()> end);
