#include "ui/desktop/titlebar.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStringList>

namespace orvex {

QByteArray platformForGnomeTitleBar(const QProcessEnvironment& environment,
                                    const std::function<bool()>& qtHasGnomeDecorations)
{
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM"))
        || environment.contains(QStringLiteral("QT_WAYLAND_DECORATION"))
        || environment.contains(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION")))
        return {};
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const bool gnomeOnWayland = desktops.contains(QStringLiteral("GNOME"))
        && environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    if (!gnomeOnWayland || environment.value(QStringLiteral("DISPLAY")).isEmpty()
        || qtHasGnomeDecorations())
        return {};
    // Where XWayland cannot be reached after all, the window still opens, natively.
    return QByteArrayLiteral("xcb;wayland");
}

bool qtHasGnomeDecorations()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    return plugins.exists(QStringLiteral("wayland-decoration-client/libadwaita.so"));
}

} // namespace orvex
