/*
 * Decides from environment variables, and lastly from Qt's plugin folder, whether to ask Qt for
 * X11 first; an empty result asks for nothing.
 */
#include "ui/desktop/titlebar.h"

#include "ui/desktop/session.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace orvex {

QByteArray platformForGnomeTitleBar(const QProcessEnvironment& environment,
                                    const std::function<bool()>& qtHasGnomeDecorations)
{
    // Presence counts, not value: a variable set to an empty string also ends the choice here.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM"))
        || environment.contains(QStringLiteral("QT_WAYLAND_DECORATION"))
        || environment.contains(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION")))
        return {};
    const bool gnomeOnWayland = desktopsNamed(environment).contains(QStringLiteral("GNOME"))
        && environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    // An unset DISPLAY reads as empty too. The order matters: `||` reaches the plugin lookup only
    // once the session and DISPLAY fit.
    if (!gnomeOnWayland || environment.value(QStringLiteral("DISPLAY")).isEmpty()
        || qtHasGnomeDecorations())
        return {};
    // Where XWayland cannot be reached after all, the window still opens, natively.
    return QByteArrayLiteral("xcb;wayland");
}

bool qtHasGnomeDecorations()
{
    return qtHasPlugin(QStringLiteral("wayland-decoration-client/libadwaita.so"));
}

} // namespace orvex
