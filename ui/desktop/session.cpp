/*
 * Answers start-up questions from the given environment and Qt's plugin folder.
 */
#include "ui/desktop/session.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>

namespace orvex {

QStringList desktopsNamed(const QProcessEnvironment& environment)
{
    // Unset or empty gives an empty list; "a::b" gives two names.
    return environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
        .split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool qtHasPlugin(const QString& path)
{
    return QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).exists(path);
}

} // namespace orvex
