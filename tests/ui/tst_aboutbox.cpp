// The About box: its labels and places, modal over the main window and centred on it,
// hidden (never destroyed) by "Close" and by its frame, and never keeping the
// program running.
#include "ui/accessories/aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <cstdio>

namespace {

// A stand-in for the box's owner, as far as the About box sees it: a window with a button.
struct OwnerWindow {
    // Declared first because the initialisers below pass its address and need it constructed. The
    // button has it as parent and is deleted with it.
    QWidget widget;
    QPushButton* button = new QPushButton("Convert", &widget);
    orvex::AboutBox* about = new orvex::AboutBox(&widget);
    OwnerWindow()
    {
        widget.setGeometry(300, 200, 655, 425);
        widget.show();
    }
};

// The box's controls by their names, as a test finds the window's.
QLabel* label(const QWidget* box, const char* name)
{
    // Searches the whole tree below the box and gives null when no label has that name; callers
    // use the result unchecked.
    return box->findChild<QLabel*>(QLatin1String(name));
}

QPushButton* closeButton(const QWidget* box)
{
    return box->findChild<QPushButton*>(QStringLiteral("Command1"));
}

QString colourText(const QColor& c)
{
    // The #rrggbb form leaves alpha out and makes a failed comparison readable.
    return c.name();
}

} // namespace

// Qt Test runs a slot once for each row its _data slot adds. Every test that needs a window builds
// its own OwnerWindow, so no palette, position or open box carries over.
class TstAboutBox : public QObject {
    Q_OBJECT
private slots:
    void caption()
    {
        OwnerWindow main;
        QCOMPARE(main.about->objectName(), "frmAbout");
        QCOMPARE(main.about->windowTitle(), "Orvex v1.0");
        QCOMPARE(main.about->size(), QSize(201, 92));
        QCOMPARE(main.about->minimumSize(), main.about->maximumSize()); // fixed frame
        const Qt::WindowFlags flags = main.about->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Label1, the maker") << "Label1"
                                           << "Dunmere" << QRect(48, 8, 113, 17);
        QTest::newRow("Label2, the credit line")
            << "Label2"
            << "Made by the Orvex team" << QRect(8, 24, 185, 17);
        QTest::newRow("Label3, the address line")
            << "Label3"
            << "1 Converter Row, Unitville" << QRect(8, 40, 185, 17);
        QTest::newRow("Command1, Close") << "Command1"
                                         << "Close" << QRect(72, 64, 57, 25);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        OwnerWindow main;
        // Looked up as a plain QWidget because a row may name a label or a button; the casts below
        // then tell which, and exactly one of them must succeed.
        QWidget* control = main.about->findChild<QWidget*>(name);
        QVERIFY(control);
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QPushButton*>(control);
        QCOMPARE(label ? label->text() : button->text(), text);
        QCOMPARE(control->geometry(), place);
        // The whole text shows in the place it is given.
        const int needed = control->fontMetrics().horizontalAdvance(text);
        // Measured in the control's own font, so Label1 counts at its bold width: "Dunmere" may
        // take at most 113 px.
        QVERIFY2(needed <= place.width(), qPrintable(QString("needs %1 px").arg(needed)));
    }

    void makerInBold()
    {
        OwnerWindow main;
        QVERIFY(label(main.about, "Label1")->font().bold());
        QCOMPARE(label(main.about, "Label1")->font().pointSizeF(), 8.25);
        QVERIFY(!label(main.about, "Label2")->font().bold());
    }

    void addressLineBlueOnEveryPalette_data()
    {
        // Window and link are set on the box, shown is the colour expected. Rows one and two share
        // a link and differ in background, rows two and three the reverse, so the result has to
        // depend on both.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("link");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("light palette: its link blue")
            << QColor(0xf0, 0xf0, 0xf0) << QColor(0x00, 0x00, 0xff) << QColor(0x00, 0x00, 0xff);
        QTest::newRow("dark palette, dark link: a light blue")
            << QColor(0x20, 0x20, 0x20) << QColor(0x00, 0x00, 0xff) << QColor(0x8a, 0xb4, 0xf8);
        QTest::newRow("dark palette, light link: its link blue")
            << QColor(0x20, 0x20, 0x20) << QColor(0x80, 0xb0, 0xff) << QColor(0x80, 0xb0, 0xff);
        QTest::newRow("light palette, purple link: a dark blue")
            << QColor(0xff, 0xff, 0xff) << QColor(0xa0, 0x00, 0xa0) << QColor(0x00, 0x00, 0xcc);
    }
    void addressLineBlueOnEveryPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, link);
        QFETCH(QColor, shown);
        OwnerWindow main;
        QPalette palette = main.about->palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Link, link);
        // The label is read straight afterwards with no event loop in between, so the box has to
        // recolour it before setPalette returns.
        main.about->setPalette(palette);
        QCOMPARE(colourText(label(main.about, "Label3")->palette().color(QPalette::WindowText)),
                 colourText(shown));
    }

    void opensModalOverTheMainWindow()
    {
        OwnerWindow main;
        QSignalSpy clicks(main.button, &QPushButton::clicked);
        // Unlike exec(), open() returns at once, which lets the test go on while the box is modal.
        main.about->open();
        QVERIFY(QTest::qWaitForWindowExposed(main.about));
        QCOMPARE(QApplication::activeModalWidget(), main.about);
        // Clicks as the window system delivers them, so modality applies.
        QWindow* window = main.widget.windowHandle();
        // Geometry is relative to the parent, here the top-level widget, so the point also holds
        // in its window's coordinates.
        const QPoint onButton = main.button->geometry().center();
        QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.size(), 0);
        QTest::mouseClick(closeButton(main.about), Qt::LeftButton);
        // The same click again, now counted: this proves the point does hit the button and that
        // only modality held the first click back.
        QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
        QCOMPARE(clicks.size(), 1);
    }

    void closingHidesTheSameBox_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Close button") << false;
        QTest::newRow("frame's close button") << true;
    }
    void closingHidesTheSameBox()
    {
        QFETCH(bool, byFrame);
        OwnerWindow main;
        // A QPointer turns null when its object is destroyed, so it can be tested safely where a
        // plain pointer could not.
        QPointer<orvex::AboutBox> first = main.about;
        main.about->open();
        QVERIFY(QTest::qWaitForWindowExposed(main.about));
        if (byFrame)
            main.about->windowHandle()->close(); // as the window manager does
        else
            QTest::mouseClick(closeButton(main.about), Qt::LeftButton);
        QVERIFY(!main.about->isVisible());
        // A deleteLater() takes effect only when its event is delivered; delivering it here makes
        // a box that deletes itself on closing show up in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(first, "the box was destroyed");
        main.about->open();
        QVERIFY(QTest::qWaitForWindowExposed(first.data()));
        QCOMPARE(QApplication::activeModalWidget(), first.data());
    }

    void centredOverTheMainWindowEachTime()
    {
        OwnerWindow main;
        // The second place catches a box centred only on its first opening. Without frames, an
        // owner at (40, 520) has its centre at (367, 732), which puts the 201 by 92 box at (267,
        // 687).
        for (const QPoint& at : {QPoint(300, 200), QPoint(40, 520)}) {
            main.widget.move(at);
            main.about->open();
            QVERIFY(QTest::qWaitForWindowExposed(main.about));
            QCOMPARE(main.about->frameGeometry().center(), main.widget.frameGeometry().center());
            closeButton(main.about)->click();
        }
    }

    // A separate program with a main window and its About box, opened and
    // closed again, then the main window closed: the program must end.
    void programEndsWithTheBoxHidden()
    {
        QProcess program;
        // Text mode: Windows ends the probe's line with CR LF.
        program.start(QCoreApplication::applicationFilePath(), {"--quit-probe"},
                      QIODevice::ReadOnly | QIODevice::Text);
        // Also false when the program could not be started. One still running after 30 seconds is
        // killed when the QProcess is destroyed.
        QVERIFY2(program.waitForFinished(30000), "the program kept running");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The probe prints this line only if the box was hidden after its click, so a clean exit
        // alone does not pass.
        QCOMPARE(program.readAllStandardOutput(), QByteArray("box hidden, main window closed\n"));
    }
};

// The child program's side of programEndsWithTheBoxHidden. The outer timer fires once exec() runs
// and opens the box; the inner one, queued from there, closes the box and then the window.
static int runQuitProbe(QApplication& app)
{
    OwnerWindow main;
    QTimer::singleShot(0, &app, [&main] {
        main.about->open();
        QTimer::singleShot(0, main.about, [&main] {
            closeButton(main.about)->click();
            if (!main.about->isVisible())
                std::puts("box hidden, main window closed");
            // With the last visible window closed Qt ends the event loop; a box that still counted
            // as open would keep exec() from returning.
            main.widget.close();
        });
    });
    // Blocks until the program quits, which keeps the window alive for the timers that refer to
    // it.
    return app.exec();
}

// Written out instead of QTEST_MAIN because this executable is also the probe it starts. The
// option is looked for before qExec, which would reject it as unknown.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains("--quit-probe"))
        return runQuitProbe(app);
    TstAboutBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutbox.moc"
