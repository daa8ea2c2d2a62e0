// Who draws the title bar on GNOME: the platform asked of Qt for each environment the
// program may be started in.
#include "ui/desktop/titlebar.h"

#include <QProcessEnvironment>
#include <QtTest>

// Feeds sets of NAME=value variables to orvex::platformForGnomeTitleBar and compares the platform
// string it returns with the one the row expects. Whether Qt has GNOME's decorations is passed in
// as a callable that answers with the row's flag, so that answer comes from the table and not from
// the machine. The variables go into a QProcessEnvironment built for the row, so the test sets
// nothing in its own process.
class TstTitleBar : public QObject {
    Q_OBJECT

private slots:
    void platformForGnomeTitleBar_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("gnomeDecorations");
        QTest::addColumn<QByteArray>("platform");
        // Several rows below add one variable to this list or flip the flag, so a different result
        // can be put down to that one change.
        const QStringList gnomeWayland {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland",
                                        "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
        QTest::newRow("GNOME on Wayland, Qt without GNOME's decorations: XWayland")
            << gnomeWayland << false << QByteArray("xcb;wayland");
        // XDG_CURRENT_DESKTOP is a colon-separated list, so GNOME has to be found as one entry of
        // it; comparing the whole value would miss this row.
        QTest::newRow("Ubuntu's GNOME on Wayland")
            << QStringList {"XDG_CURRENT_DESKTOP=ubuntu:GNOME", "XDG_SESSION_TYPE=wayland",
                            "DISPLAY=:0"}
            << false << QByteArray("xcb;wayland");
        QTest::newRow("GNOME on Wayland, Qt with GNOME's decorations: Qt's choice")
            << gnomeWayland << true << QByteArray();
        QTest::newRow("GNOME on Wayland without XWayland")
            << QStringList {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland",
                            "WAYLAND_DISPLAY=wayland-0"}
            << false << QByteArray();
        QTest::newRow("the user's platform is kept")
            << gnomeWayland + QStringList {"QT_QPA_PLATFORM=wayland"} << false << QByteArray();
        QTest::newRow("the user's decoration is kept")
            << gnomeWayland + QStringList {"QT_WAYLAND_DECORATION=bradient"} << false
            << QByteArray();
        QTest::newRow("no decorations, as the user asked")
            << gnomeWayland + QStringList {"QT_WAYLAND_DISABLE_WINDOWDECORATION=1"} << false
            << QByteArray();
        QTest::newRow("GNOME on X11")
            << QStringList {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=x11", "DISPLAY=:0"}
            << false << QByteArray();
        QTest::newRow("KDE on Wayland")
            << QStringList {"XDG_CURRENT_DESKTOP=KDE", "XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}
            << false << QByteArray();
        QTest::newRow("nothing said") << QStringList {} << false << QByteArray();
    }
    void platformForGnomeTitleBar()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, gnomeDecorations);
        QFETCH(QByteArray, platform);
        QProcessEnvironment environment;
        // Cut at the first "=" only: section 0 is the name, and everything from section 1 on is
        // the value, even if it holds another "=".
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(orvex::platformForGnomeTitleBar(environment, [=] { return gnomeDecorations; }),
                 platform);
    }
};

// Makes a QCoreApplication only, so the test needs no display and no platform plugin.
QTEST_GUILESS_MAIN(TstTitleBar)
#include "tst_titlebar.moc"
