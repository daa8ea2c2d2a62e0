// The window's Print with the printing module missing, broken or in place: a
// copy of this test program is put in a folder of its own, with whatever the
// row puts at the module's place beside it, and prints there from the real
// window. Without a working module it says so in a message box and the window
// goes on working; with a copy of the real module it prints (here on no
// printer, which the module reports).
#include "tests/ui/modalcatcher.h"
#include "tests/ui/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace orvex::test;

namespace {

const QString kNoModule = "Printing is not available: its module could not be loaded. "
                          "Reinstalling the program should mend this.";
const char kChildMark[] = "TST_PRINTING_MODULE_EXPECT"; // set for the copy only

} // namespace

class TstPrintingModule : public QObject {
    Q_OBJECT

private slots:
    void printWithModule_data()
    {
        QTest::addColumn<QString>("module"); // what lies at the module's place
        QTest::addColumn<QString>("box"); // how the box's text starts
        QTest::addColumn<QString>("reason"); // a part of the reason it gives
        QTest::newRow("no module") << "" << kNoModule << "printing.so does not exist.";
        QTest::newRow("empty file") << "empty" << kNoModule << "printing.so";
        QTest::newRow("not a library") << "text" << kNoModule << "printing.so";
        QTest::newRow("a library but no plugin") << NOT_A_PLUGIN << kNoModule << "printing.so";
        QTest::newRow("a Qt plugin of another kind")
            << OTHER_PLUGIN << kNoModule
            << "printing.so is not the printing module of this program.";
        QTest::newRow("the real module, copied") << PRINT_MODULE << "No printer is available."
                                                 << "";
    }
    void printWithModule()
    {
        QFETCH(QString, module);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString program = dir.filePath(
            "program/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        const QString place = QDir::cleanPath(dir.filePath("program/" ORVEX_PRINT_MODULE));
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QDir().mkpath(QFileInfo(place).path()));
        if (module == "empty" || module == "text") {
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (module == "text")
                file.write("#!/bin/sh\necho this is not a module\n");
        } else if (!module.isEmpty()) {
            QVERIFY(QFile::copy(module, place));
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildMark, box + '\n' + reason);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CUPS_SERVER", "/nonexistent/cups.sock"); // no printer, also while one runs
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, {"printInTheCopy"});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out);
        QVERIFY2(out.contains("PASS   : TstPrintingModule::printInTheCopy()"), out);
    }

    // Runs in the copy only: Print twice in the real window, each time one
    // box as the row says; then a conversion, which still works.
    void printInTheCopy()
    {
        const QStringList expected = qEnvironmentVariable(kChildMark).split('\n');
        if (expected.size() != 2)
            QSKIP("runs in the copy that printWithModule makes");
        Session s;
        QVERIFY(s.ready());
        s.txtScratchPad->setPlainText("1 Kilometers  =  1,000 Meters\r\n");
        for (int attempt = 0; attempt < 2; ++attempt) {
            ModalCatcher catcher;
            QTest::mouseClick(s.window.findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
            QCOMPARE(catcher.boxes.size(), 1);
            qInfo() << "box:" << catcher.boxes[0].text;
            QCOMPARE(catcher.boxes[0].title, QString("Dunmire Orvex"));
            QCOMPARE(catcher.boxes[0].icon, QMessageBox::Warning);
            QVERIFY2(catcher.boxes[0].text.startsWith(expected[0]),
                     qPrintable(catcher.boxes[0].text));
            QVERIFY2(catcher.boxes[0].text.contains(expected[1]),
                     qPrintable(catcher.boxes[0].text));
        }
        prepare(s, "Length", "Kilometers", "Meters", "2");
        QTest::mouseClick(s.cmdConvert, Qt::LeftButton);
        QCOMPARE(s.txtResult->text(), QString("2,000"));
    }
};

QTEST_MAIN(TstPrintingModule)
#include "tst_printing_module.moc"
