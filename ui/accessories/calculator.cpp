#include "ui/accessories/calculator.h"

#include "ui/shared/messagetitle.h"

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
// C:\WINDOWS\CALC.EXE exists only on Windows; elsewhere the desktop's own, named in this
// order also in the message where none is found.
const QStringList kDesktopCalculators {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator",
                                       "xcalc"};

QString noCalculatorMessage()
{
    return QStringLiteral("No calculator was found. Install one of %1 or %2.")
        .arg(kDesktopCalculators.mid(0, kDesktopCalculators.size() - 1).join(QStringLiteral(", ")),
             kDesktopCalculators.last());
}

} // namespace

QString calculatorProgram()
{
    for (const QString& name : kDesktopCalculators) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
#endif

namespace {

// Starts the calculator. Empty on success, else a message for the user.
QString startCalculator()
{
    const QString program = calculatorProgram();
    if (program.isEmpty())
        return noCalculatorMessage();
    QProcess process;
    process.setProgram(program);
    if (process.startDetached())
        return {};
    // The system's reason alone: Qt puts the failed call before it, in words that change
    // between its versions ("execv: ..." in 6.4, "Child process set up failed: execve: ..."
    // in 6.8).
    const QString reason = process.errorString().section(QStringLiteral(": "), -1);
    return QStringLiteral("The calculator %1 could not be started: %2.").arg(program, reason);
}

} // namespace

void launchCalculator(QWidget* parent)
{
    const QString problem = startCalculator();
    if (!problem.isEmpty())
        QMessageBox::warning(parent, kMessageTitle, problem);
}

} // namespace orvex
