#pragma once
// What the desktop session and the Qt in use say of themselves, as the decisions made at
// start (the title bar, the colours) read it.

#include <QStringList>

class QProcessEnvironment;

namespace orvex {

// The desktops the session names, most specific first (XDG_CURRENT_DESKTOP, such as
// "ubuntu:GNOME").
QStringList desktopsNamed(const QProcessEnvironment& environment);

// Whether Qt's plugin folder holds the plugin at `path` within it, which Qt then loads by
// itself where it applies.
bool qtHasPlugin(const QString& path);

} // namespace orvex
