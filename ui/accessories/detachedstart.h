#pragma once
// Starting a program detached, as a desktop starts one, and still hearing of it when it
// ends with an error at once (a calculator without a display to open on, say), which a
// plain detached start reports as a success.

#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace orvex {

// Starts `program`, with no arguments, detached: in a session of its own, with a
// short-lived middle process as its parent, so that it is never this process's child and
// outlives it. Empty when it started, else the system's reason why it could not be (as
// strerror words it). Where it then ends within `moment` with an error (a non-zero exit
// code, or a signal), `endedAtOnce` is called on this thread with the reason, while
// `context` lives. Ending with 0 at once is no error: a single-instance program hands its
// work to the instance already running and ends so.
QString startDetachedWatched(const QString& program, std::chrono::milliseconds moment,
                             QObject* context, std::function<void(const QString&)> endedAtOnce);

} // namespace orvex
