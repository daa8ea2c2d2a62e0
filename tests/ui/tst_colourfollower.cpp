// The window's colours following the desktop while the program runs, told over a real
// session bus (desktop_session.sh): GNOME's preference set with gsettings and passed on by
// the desktop portal; KDE's colour scheme rewritten and announced with Plasma's notice
// (dbus-send standing in for Plasma's colour settings). The window's result box keeps the
// button face of each palette.
#include "tests/ui/kde_scheme.h"
#include "tests/ui/session.h"
#include "ui/desktop/colourfollower.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QtTest>

namespace {

const QColor kKdeDarkWindow(42, 46, 50);
const QColor kKdeDarkButton(49, 54, 59);
const QColor kKdeLightWindow(239, 240, 241);
const QColor kKdeLightButton(252, 252, 252);

// A scheme of these colours, with text that stands out on them.
QByteArray kdeScheme(const QColor& window, const QColor& button)
{
    const QColor text = window.lightness() < 128 ? QColor(252, 252, 252) : QColor(35, 38, 41);
    return orvex::test::kdeScheme(window, window, button, text);
}

QString kdeglobals()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals");
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

bool setGnomePreference(const char* scheme)
{
    return run(QStringLiteral("gsettings"),
               {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                QStringLiteral("color-scheme"), QLatin1String(scheme)});
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Window);
}

QColor resultBoxColour(orvex::MainWindow& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("txtResult"))
        ->palette()
        .color(QPalette::Base);
}

} // namespace

class TstColourFollower : public QObject {
    Q_OBJECT

    // Qt's own window colour without a preference, taken before any is set: from Qt 6.11 on,
    // Qt's GNOME theme reads the preference too, and its style's palette turns dark with it.
    inline static QColor light;

    // The portal, its GTK back-end and dconf, which the session bus starts when asked, and
    // gsettings: skipped where one is missing.
    static bool gnomeSessionParts()
    {
        const QStringList activatable =
            QDBusConnection::sessionBus().interface()->activatableServiceNames();
        for (const char* service : {"org.freedesktop.portal.Desktop",
                                    "org.freedesktop.impl.portal.desktop.gtk", "ca.desrt.dconf"}) {
            if (!activatable.contains(QLatin1String(service))) {
                QTest::qSkip(
                    qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(service))),
                    __FILE__, __LINE__);
                return false;
            }
        }
        if (QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty()) {
            QTest::qSkip("gsettings is not installed", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // With the window open and dark: each change of GNOME's preference while it runs. No
    // preference and light give Qt's own colours; the result box keeps the button face.
    static void followsChanges()
    {
        const QPalette dark = orvex::darkPalette();
        orvex::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(resultBoxColour(window), dark.color(QPalette::Button));
        QVERIFY(setGnomePreference("default"));
        QTRY_COMPARE_WITH_TIMEOUT(windowColour(), light, 10000);
        // The window's widgets take a new application palette from the event loop.
        QTRY_COMPARE(resultBoxColour(window), QApplication::palette().color(QPalette::Button));
        QVERIFY(setGnomePreference("prefer-dark"));
        QTRY_COMPARE_WITH_TIMEOUT(windowColour(), dark.color(QPalette::Window), 10000);
        QTRY_COMPARE(resultBoxColour(window), dark.color(QPalette::Button));
        QVERIFY(setGnomePreference("prefer-light"));
        QTRY_COMPARE_WITH_TIMEOUT(windowColour(), light, 10000);
    }

private slots:
    void initTestCase()
    {
        light = QApplication::style()->standardPalette().color(QPalette::Window);
    }

    // The portal runs before the program, as in a desktop session: the window opens dark.
    void followsGnomePreference()
    {
        if (!gnomeSessionParts())
            return;
        QVERIFY(setGnomePreference("prefer-dark"));
        QDBusMessage read = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
        const QDBusMessage answer = QDBusConnection::sessionBus().call(read, QDBus::Block, 60000);
        QVERIFY2(answer.type() == QDBusMessage::ReplyMessage, qPrintable(answer.errorMessage()));

        // At start, before the window is shown: no light window first.
        orvex::ColourFollower follower(orvex::ColourSource::Preference, nullptr);
        QCOMPARE(windowColour(), orvex::darkPalette().color(QPalette::Window));
        followsChanges();
    }

    // No portal runs yet: the program's question starts it, the window turns dark once it
    // answers, and changes come from the portal so started.
    void followsGnomePreferenceOnceThePortalStarts()
    {
        if (!gnomeSessionParts())
            return;
        QVERIFY(setGnomePreference("prefer-dark"));
        orvex::ColourFollower follower(orvex::ColourSource::Preference, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(windowColour(), orvex::darkPalette().color(QPalette::Window),
                                  60000);
        followsChanges();
    }
    void followsKdeScheme()
    {
        // Qt read the dark scheme at start; a change is read again once KDE announces it.
        QCOMPARE(windowColour(), kKdeDarkWindow);
        orvex::ColourFollower follower(orvex::ColourSource::KdeScheme, nullptr);
        orvex::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(resultBoxColour(window), kKdeDarkButton);

        // Plasma's notice of a new palette, as its colour settings send it once kdeglobals
        // holds the new scheme.
        const auto announce = [] {
            return run(QStringLiteral("dbus-send"),
                       {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                        QStringLiteral("/KGlobalSettings"),
                        QStringLiteral("org.kde.KGlobalSettings.notifyChange"),
                        QStringLiteral("int32:0"), QStringLiteral("int32:0")});
        };
        // A new scheme written to kdeglobals, then announced: the window takes it.
        const auto switchTo = [&](const QColor& face, const QColor& button) {
            QFile file(kdeglobals());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kdeScheme(face, button));
            file.close();
            QVERIFY(announce());
            QTRY_COMPARE_WITH_TIMEOUT(windowColour(), face, 10000);
            QTRY_COMPARE(resultBoxColour(window), button);
        };
        switchTo(kKdeLightWindow, kKdeLightButton);
        switchTo(kKdeDarkWindow, kKdeDarkButton);
    }
};

int main(int argc, char* argv[])
{
    // A session whose KDE scheme is dark when the program starts, where Qt reads it.
    QFile file(kdeglobals());
    if (!file.open(QIODevice::WriteOnly)
        || file.write(kdeScheme(kKdeDarkWindow, kKdeDarkButton)) < 0)
        return 1;
    file.close();
    orvex::test::LocalePin english(orvex::test::english());
    QApplication app(argc, argv);
    TstColourFollower test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colourfollower.moc"
