#include "ui/accessories/calculator.h"

#ifndef Q_OS_WIN
#include "ui/accessories/detachedstart.h"
#endif
#include "ui/shared/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace orvex {

namespace {

#ifdef Q_OS_WIN
// The file the window names, and where today's Windows keeps its calculator instead.
const QString kNamedCalculator = QStringLiteral("C:\\WINDOWS\\CALC.EXE");

QString systemCalculator()
{
    const QString systemRoot = qEnvironmentVariable("SystemRoot");
    if (systemRoot.isEmpty())
        return {};
    return QDir::toNativeSeparators(QDir(systemRoot).filePath(QStringLiteral("System32/calc.exe")));
}

QString noCalculatorMessage()
{
    const QString system = systemCalculator();
    return QStringLiteral("No calculator was found: neither %1 nor %2 exists.")
        .arg(kNamedCalculator,
             system.isEmpty() ? QStringLiteral("%SystemRoot%\\System32\\calc.exe") : system);
}

} // namespace

QString calculatorProgram()
{
    for (const QString& path : {kNamedCalculator, systemCalculator()})
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    return {};
}
#else
// C:\WINDOWS\CALC.EXE exists only on Windows; elsewhere a desktop calculator, the running
// desktop's own first (KDE's on KDE), named in the same order in the message where none is
// found.
QStringList desktopCalculators()
{
    QStringList names {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator", "xcalc"};
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive))
        names.move(names.indexOf(QStringLiteral("kcalc")), 0);
    return names;
}

QString noCalculatorMessage()
{
    const QStringList names = desktopCalculators();
    return QStringLiteral("No calculator was found. Install one of %1 or %2.")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

} // namespace

QString calculatorProgram()
{
    for (const QString& name : desktopCalculators()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
#endif

namespace {

QString notStartedMessage(const QString& program, const QString& reason)
{
    return QStringLiteral("The calculator %1 could not be started: %2.").arg(program, reason);
}

void warn(QWidget* parent, const QString& problem)
{
    showMessage(parent, QMessageBox::Warning, problem);
}

#ifdef Q_OS_WIN
// Starts the calculator. Empty on success, else a message for the user.
QString startCalculator(QWidget*)
{
    const QString program = calculatorProgram();
    if (program.isEmpty())
        return noCalculatorMessage();
    QProcess process;
    process.setProgram(program);
    if (process.startDetached())
        return {};
    // The system's reason alone: Qt puts the failed call before it, in words that change
    // between its versions.
    return notStartedMessage(program, process.errorString().section(QStringLiteral(": "), -1));
}
#else
// A calculator that cannot open its window (no display, a broken installation) ends within
// this; one that has opened it runs on.
constexpr std::chrono::seconds kStartMoment {2};

QString startCalculator(QWidget* parent)
{
    const QString program = calculatorProgram();
    if (program.isEmpty())
        return noCalculatorMessage();
    const QString reason =
        startDetachedWatched(program, kStartMoment, parent, [parent, program](const QString& why) {
            warn(parent, notStartedMessage(program, why));
        });
    return reason.isEmpty() ? QString() : notStartedMessage(program, reason);
}
#endif

} // namespace

void launchCalculator(QWidget* parent)
{
    const QString problem = startCalculator(parent);
    if (!problem.isEmpty())
        warn(parent, problem);
}

} // namespace orvex
