#pragma once
// A stand-in calculator: a script on a PATH of the test's own that appends "pid parent-pid"
// to starts.log in its folder each time it is started (on Windows a program,
// standin_calculator.exe, that appends the same to the file ORVEX_STANDIN_LOG names, and
// records that it lived on); and the window's calculator button, wired as the window wires it.

#include "ui/accessories/calculator.h"

#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace orvex::test {

struct CalculatorWindow {
    QWidget widget;
    QPushButton* cmdRunCalc = new QPushButton(&widget);
    CalculatorWindow()
    {
        cmdRunCalc->setObjectName("cmdRunCalc");
        QObject::connect(cmdRunCalc, &QPushButton::clicked, &widget,
                         [this] { orvex::launchCalculator(&widget); });
        widget.show();
    }
};

// `then`: shell commands the stand-in runs after logging its start (how it ends, say).
inline void addStandInCalculator(const QTemporaryDir& dir, const QString& name,
                                 const QByteArray& interpreter = "/bin/sh",
                                 const QByteArray& then = {})
{
    QFile script(dir.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!" + interpreter + "\necho \"$$ $PPID\" >> \""
                 + dir.filePath("starts.log").toUtf8() + "\"\n" + then + "\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
}

// One line per start so far.
inline QStringList standInStarts(const QTemporaryDir& dir)
{
    QFile log(dir.filePath("starts.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace orvex::test
