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
    void cleanup() { qputenv("PATH", path_); }

    void firstCalculatorOnPathIsChosen_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("all five: gnome-calculator")
            << QStringList {"xcalc", "galculator", "qalculate-gtk", "kcalc", "gnome-calculator"}
            << "gnome-calculator";
        QTest::newRow("kcalc before qalculate-gtk and xcalc")
            << QStringList {"xcalc", "qalculate-gtk", "kcalc"} << "kcalc";
        QTest::newRow("galculator before xcalc")
            << QStringList {"xcalc", "galculator"} << "galculator";
        QTest::newRow("only xcalc") << QStringList {"xcalc"} << "xcalc";
    }
    void firstCalculatorOnPathIsChosen()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        for (const QString& name : installed)
            addStandInCalculator(dir, name);
        onlyOnPath(dir);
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

    void noCalculatorIsReported()
    {
        qputenv("PATH", "");
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, "Dunmire Orvex");
        QCOMPARE(catcher.boxes[0].text,
                 "No calculator was found. Install one of gnome-calculator, kcalc, "
                 "qalculate-gtk, galculator or xcalc.");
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
};

QTEST_MAIN(TstCalculator)
#include "tst_calculator.moc"
