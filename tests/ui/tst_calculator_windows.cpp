// The calculator button on Windows: C:\WINDOWS\CALC.EXE where that file exists, else the
// system's calculator in %SystemRoot%\System32, else the user is told. Stand-ins record their
// starts. Run under Wine, whose drive C: is the tests' own; %SystemRoot% is pointed at a
// folder of the test's.
#include "tests/ui/modalcatcher.h"
#include "tests/ui/standin_calculator.h"
#include "ui/accessories/calculator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvex::test;

class TstCalculatorWindows : public QObject {
    Q_OBJECT
    const QString named_ = QStringLiteral("C:\\WINDOWS\\CALC.EXE");
    QTemporaryDir dir_;
    QByteArray systemRoot_;

    QString systemCalculator() const
    {
        return QDir::toNativeSeparators(dir_.filePath("system/System32/calc.exe"));
    }

    static void placeStandIn(const QString& path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY2(
            QFile::copy(QCoreApplication::applicationDirPath() + "/standin_calculator.exe", path),
            qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        if (QFileInfo::exists(named_))
            QSKIP("C:\\WINDOWS\\CALC.EXE exists here already: these tests would start it.");
        systemRoot_ = qgetenv("SystemRoot");
        qputenv("SystemRoot", QDir::toNativeSeparators(dir_.filePath("system")).toUtf8());
        qputenv("ORVEX_STANDIN_LOG",
                QDir::toNativeSeparators(dir_.filePath("starts.log")).toUtf8());
    }
    void cleanup()
    {
        QFile::remove(named_);
        QFile::remove(systemCalculator());
        QFile::remove(dir_.filePath("starts.log"));
    }
    void cleanupTestCase() { qputenv("SystemRoot", systemRoot_); }

    void namedCalculatorComesFirst()
    {
        placeStandIn(named_);
        placeStandIn(systemCalculator());
        QCOMPARE(orvex::calculatorProgram(), named_);
        CalculatorWindow window;
        ModalCatcher catcher;
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(dir_).size(), 3, 20000);
        QCOMPARE(catcher.boxes.size(), 0);
    }

    void systemCalculatorWhereTheNamedIsMissing()
    {
        placeStandIn(systemCalculator());
        QCOMPARE(orvex::calculatorProgram(), systemCalculator());
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(dir_).size(), 1, 20000);
        QCOMPARE(catcher.boxes.size(), 0);
    }

    void noCalculatorIsReported()
    {
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].title, "Dunmire Orvex");
        QCOMPARE(catcher.boxes[0].text,
                 "No calculator was found: neither C:\\WINDOWS\\CALC.EXE nor " + systemCalculator()
                     + " exists.");
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(window.cmdRunCalc->isEnabled());
    }
};

QTEST_MAIN(TstCalculatorWindows)
#include "tst_calculator_windows.moc"
