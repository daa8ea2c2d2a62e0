// The calculator button on Windows: C:\WINDOWS\CALC.EXE where that file exists, else the
// system's calculator in %SystemRoot%\System32, else the user is told; each one started by
// the window, detached. Stand-ins record their starts, their parent, and whether they lived
// on. Run under Wine, whose drive C: is the tests' own; %SystemRoot% is pointed at a folder
// of the test's.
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

    // The pids of the stand-ins that lived on a moment after their start.
    QStringList lived() const
    {
        QFile log(dir_.filePath("starts.log.lived"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Every start so far was made by this process, and lived on after it: started detached,
    // not as a child that ends with the QProcess that started it.
    void expectStartedDetached(int starts)
    {
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(dir_).size(), starts, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(lived().size(), starts, 20000);
        for (const QString& start : standInStarts(dir_)) {
            const qint64 parent = start.section(' ', 1, 1).toLongLong();
            QVERIFY2(parent == QCoreApplication::applicationPid(),
                     qPrintable("not started by this process: " + start));
        }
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
        QFile::remove(dir_.filePath("starts.log.lived"));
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
        expectStartedDetached(3);
        QCOMPARE(catcher.boxes.size(), 0);
    }

    void systemCalculatorWhereTheNamedIsMissing()
    {
        placeStandIn(systemCalculator());
        QCOMPARE(orvex::calculatorProgram(), systemCalculator());
        CalculatorWindow window;
        ModalCatcher catcher;
        QTest::mouseClick(window.cmdRunCalc, Qt::LeftButton);
        expectStartedDetached(1);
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
