#pragma once
// The desktop's dark or light style, while the program runs. No Qt release turns its own
// colours dark for GNOME's preference (the settings portal's "color-scheme"), and Qt 6.4
// reads KDE's colour scheme once, at start; where the desktop's own Qt theme (Plasma's)
// is there, it follows KDE by itself.

#include <QPalette>
#include <QStringList>

#include <functional>

class QProcessEnvironment;

namespace orvex {

// Who keeps the window's colours in step with the desktop.
enum class ColourSource {
    // Qt, or a platform theme the user or the desktop brought.
    Qt,
    // The desktop's dark or light preference, from its settings portal.
    Preference,
    // KDE's colour scheme, read again whenever KDE says it changed.
    KdeScheme,
};

// The source for the environment the program was started in. `qtHasPlasmaTheme` is asked
// only on KDE: it looks into Qt's plugin folder.
ColourSource colourSourceFor(const QProcessEnvironment& environment,
                             const std::function<bool()>& qtHasPlasmaTheme);

// Whether this Qt has Plasma's platform theme, which follows KDE's colour scheme live.
bool qtHasPlasmaTheme();

// The desktop's preference, as the settings portal numbers it.
enum class Preference : unsigned { None = 0, Dark = 1, Light = 2 };

// GNOME's dark style, for a dark preference. Any other preference takes Qt's own colours.
QPalette darkPalette();

// KDE's colour scheme as Qt reads it at start, from kdeglobals files given highest
// priority first: each colour from the first file that names it.
QPalette kdePalette(const QStringList& kdeglobals);

// This user's kdeglobals files, highest priority first.
QStringList kdeglobalsFiles();

} // namespace orvex
