// The calculator button: each click starts one more calculator, detached;
// with none to start, the user is told. Stand-ins on the PATH record their
// starts.
#include "tests/ui/modalcatcher.h"
#include "tests/ui/standin_calculator.h"
#include "ui/accessories/calculator.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace orvex::test;

class TstCalculator : public QObject {
    Q_OBJECT
    QByteArray path_;

    static void onlyOnPath(const QTemporaryDir& dir) { qputenv("PATH", dir.path().toUtf8()); }

private slots:
    void initTestCase() { path_ = qgetenv("PATH"); }
    void cleanup()
    {
        qputenv("PATH", path_);
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    // The running desktop's own calculator first: KDE's on KDE; elsewhere GNOME's.
    void firstCalculatorOnPathIsChosen_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        const QStringList all {"xcalc", "galculator", "qalculate-gtk", "kcalc", "gnome-calculator"};
        QTest::newRow("all five: gnome-calculator") << QByteArray() << all << "gnome-calculator";
        QTest::newRow("all five on GNOME") << QByteArray("GNOME") << all << "gnome-calculator";
        QTest::newRow("all five on Ubuntu's GNOME")
            << QByteArray("ubuntu:GNOME") << all << "gnome-calculator";
        QTest::newRow("all five on KDE: kcalc") << QByteArray("KDE") << all << "kcalc";
        QTest::newRow("all five on Xfce") << QByteArray("XFCE") << all << "gnome-calculator";
        QTest::newRow("KDE without kcalc")
            << QByteArray("KDE") << QStringList {"xcalc", "gnome-calculator"} << "gnome-calculator";
        QTest::newRow("kcalc before qalculate-gtk and xcalc")
            << QByteArray() << QStringList {"xcalc", "qalculate-gtk", "kcalc"} << "kcalc";
        QTest::newRow("galculator before xcalc")
            << QByteArray() << QStringList {"xcalc", "galculator"} << "galculator";
        QTest::newRow("only xcalc") << QByteArray() << QStringList {"xcalc"} << "xcalc";
    }
    void firstCalculatorOnPathIsChosen()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        for (const QString& name : installed)
            addStandInCalculator(dir, name);
        onlyOnPath(dir);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        QCOMPARE(orvex::calculatorProgram(), dir.filePath(chosen));
    }

    void threeClicksStartThreeCalculators()
    {
        QTemporaryDir dir;
        addStandInCalculator(dir, "gnome-calculator");
        onlyOnPath(dir);
        CalculatorWindow window;
        ModalCatcher catcher;
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        // The starts are asynchronous: wait until the stand-ins have logged.
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(dir).size(), 3, 10000);
        QCOMPARE(catcher.boxes.size(), 0);
        for (const QString& start : standInStarts(dir)) {
            const qint64 parent = start.section(' ', 1, 1).toLongLong();
            QVERIFY2(parent != QCoreApplication::applicationPid(),
                     qPrintable("started as our child, not detached: " + start));
        }
    }

    void noCalculatorIsReported_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("names");
        QTest::newRow("anywhere") << QByteArray()
                                  << "gnome-calculator, kcalc, qalculate-gtk, galculator or xcalc";
        QTest::newRow("KDE's first on KDE")
            << QByteArray("KDE") << "kcalc, gnome-calculator, qalculate-gtk, galculator or xcalc";
    }
    void noCalculatorIsReported()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(QString, names);
        qputenv("PATH", "");
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, "Dunmire Orvex");
        QCOMPARE(catcher.boxes[0].text, "No calculator was found. Install one of " + names + ".");
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(window.cmdRunCalc->isEnabled()); // the window goes on working
    }

    // Found on the PATH and executable, but the system cannot run it: the message gives the
    // system's reason, the same whatever words Qt wraps it in.
    void refusedStartIsReported_data()
    {
        QTest::addColumn<QByteArray>("interpreter");
        QTest::addColumn<QString>("reason");
        QTest::newRow("interpreter missing")
            << QByteArray("/nonexistent/interpreter") << "No such file or directory";
        QTest::newRow("interpreter not executable")
            << QByteArray("/etc/passwd") << "Permission denied";
    }

    void refusedStartIsReported()
    {
        QFETCH(QByteArray, interpreter);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        addStandInCalculator(dir, "kcalc", interpreter);
        onlyOnPath(dir);
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text,
                 "The calculator " + dir.filePath("kcalc") + " could not be started: " + reason
                     + ".");
        QCOMPARE(standInStarts(dir).size(), 0);
    }

    // Started, but ended with an error at once (no display to open on, a broken
    // installation): reported as a calculator that could not be started. Ending with 0 at
    // once (handing over to a calculator already running) and failing later, once its window
    // was open, are no failed start.
    void calculatorEndingAtOnceIsReported_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exit code 3") << QByteArray("exit 3") << "it ended at once with exit code 3";
        QTest::newRow("a signal") << QByteArray("kill -SEGV $$")
                                  << "it ended at once on signal 11 (Segmentation fault)";
        QTest::newRow("exit code 0") << QByteArray("exit 0") << QString();
        QTest::newRow("an error after 3 s") << QByteArray("/bin/sleep 3; exit 1") << QString();
    }
    void calculatorEndingAtOnceIsReported()
    {
        QFETCH(QByteArray, ending);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        addStandInCalculator(dir, "gnome-calculator", "/bin/sh", ending);
        onlyOnPath(dir);
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 0); // not at the click: the start itself went well
        if (reason.isEmpty()) {
            QTest::qWait(3500); // past the moment a start is watched for, and past the stand-in
            QCOMPARE(catcher.boxes.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, 5000);
            QCOMPARE(catcher.boxes[0].text,
                     "The calculator " + dir.filePath("gnome-calculator")
                         + " could not be started: " + reason + ".");
        }
        QCOMPARE(standInStarts(dir).size(), 1);
    }

    // The window closed before the calculator ends: nobody is told, and nothing breaks.
    void calculatorEndingAfterItsWindowClosedIsQuiet()
    {
        QTemporaryDir dir;
        addStandInCalculator(dir, "gnome-calculator", "/bin/sh", "/bin/sleep 0.5; exit 3");
        onlyOnPath(dir);
        ModalCatcher catcher;
        {
            CalculatorWindow window;
            QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        }
        QTest::qWait(2500);
        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(standInStarts(dir).size(), 1);
    }
};

QTEST_MAIN(TstCalculator)
#include "tst_calculator.moc"
