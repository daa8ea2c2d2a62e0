#include "ui/accessories/calculator.h"

#include "ui/messagetitle.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace orvex {

namespace {

// C:\WINDOWS\CALC.EXE exists only on Windows; elsewhere the desktop's own, named in this
// order also in the message where none is found.
const QStringList kDesktopCalculators {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator",
                                       "xcalc"};

} // namespace

QString calculatorProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\WINDOWS\\CALC.EXE");
#else
    for (const QString& name : kDesktopCalculators) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
#endif
}

namespace {

// Starts the calculator. Empty on success, else a message for the user.
QString startCalculator()
{
    const QString program = calculatorProgram();
    if (program.isEmpty())
        return QStringLiteral("No calculator was found. Install one of %1 or %2.")
            .arg(kDesktopCalculators.mid(0, kDesktopCalculators.size() - 1)
                     .join(QStringLiteral(", ")),
                 kDesktopCalculators.last());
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
