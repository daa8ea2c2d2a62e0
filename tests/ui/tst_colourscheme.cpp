// The desktop's colours: who follows them for each environment, and KDE's colour scheme
// read again while the program runs giving exactly what Qt's KDE theme gave at start. Run
// on an X server as a Plasma session's program, with a dark scheme in its kdeglobals.
#include "tests/ui/kde_scheme.h"
#include "ui/desktop/colourscheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(orvex::ColourSource)

namespace {

const QColor kDarkWindow(42, 46, 50);

QByteArray darkScheme()
{
    return orvex::test::kdeScheme(kDarkWindow, QColor(27, 30, 32), QColor(49, 54, 59),
                                  QColor(252, 252, 252));
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class TstColourScheme : public QObject {
    Q_OBJECT

private slots:
    void colourSourceFor_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("plasmaTheme");
        QTest::addColumn<orvex::ColourSource>("source");
        const QStringList plasma {"XDG_CURRENT_DESKTOP=KDE", "KDE_SESSION_VERSION=5"};
        QTest::newRow("GNOME: the portal's preference") << QStringList {"XDG_CURRENT_DESKTOP=GNOME"}
                                                        << false << orvex::ColourSource::Preference;
        QTest::newRow("Ubuntu's GNOME") << QStringList {"XDG_CURRENT_DESKTOP=ubuntu:GNOME"} << false
                                        << orvex::ColourSource::Preference;
        QTest::newRow("another desktop: the portal's preference")
            << QStringList {"XDG_CURRENT_DESKTOP=XFCE"} << false << orvex::ColourSource::Preference;
        QTest::newRow("Plasma, Qt's own KDE theme: KDE's scheme read again")
            << plasma << false << orvex::ColourSource::KdeScheme;
        QTest::newRow("Plasma 6") << QStringList {"XDG_CURRENT_DESKTOP=KDE",
                                                  "KDE_SESSION_VERSION=6"}
                                  << false << orvex::ColourSource::KdeScheme;
        QTest::newRow("Plasma with its own Qt theme: Qt")
            << plasma << true << orvex::ColourSource::Qt;
        QTest::newRow("KDE without its release, where Qt reads no scheme: the portal")
            << QStringList {"XDG_CURRENT_DESKTOP=KDE"} << false << orvex::ColourSource::Preference;
        QTest::newRow("the user's platform theme is kept")
            << QStringList {"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORMTHEME=gtk3"} << false
            << orvex::ColourSource::Qt;
        QTest::newRow("the user's theme on KDE too")
            << plasma + QStringList {"QT_QPA_PLATFORMTHEME=qt6ct"} << false
            << orvex::ColourSource::Qt;
        QTest::newRow("no desktop") << QStringList {} << false << orvex::ColourSource::Qt;
    }
    void colourSourceFor()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, plasmaTheme);
        QFETCH(orvex::ColourSource, source);
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(orvex::colourSourceFor(environment, [=] { return plasmaTheme; }), source);
    }

    // Every colour of every group, as Qt's KDE theme gave it at start from the same files.
    void kdeSchemeReadAgainAsQtReadItAtStart()
    {
        const QPalette start = QApplication::palette();
        QCOMPARE(start.color(QPalette::Window), kDarkWindow); // Qt did read the scheme
        const QStringList files = orvex::kdeglobalsFiles();
        QCOMPARE(files.size(), 1);
        QApplication::setPalette(orvex::kdePalette(files));
        const QPalette again = QApplication::palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                QVERIFY2(again.brush(g, r) == start.brush(g, r),
                         qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
            }
        }
        QApplication::setPalette(QPalette());
    }

    // Files of higher priority first: each colour from the first naming it; an entry
    // that is no colour leaves its role to the style, as Qt does; without the button's
    // colour, KDE's own defaults.
    void kdeFilesInPriority()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString user = dir.filePath(QStringLiteral("user"));
        const QString system = dir.filePath(QStringLiteral("system"));
        write(user,
              "[Colors:Window]\nBackgroundNormal=10,20,30\n"
              "[Colors:View]\nBackgroundNormal=not a colour\n"
              "[Colors:Button]\nBackgroundNormal=200,200,200\n");
        write(system, darkScheme());
        const QPalette palette = orvex::kdePalette({user, system});
        QCOMPARE(palette.color(QPalette::Window), QColor(10, 20, 30));
        QCOMPARE(palette.color(QPalette::Button), QColor(200, 200, 200));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(252, 252, 252));
        QVERIFY(!(palette.resolveMask() & (quint64(1) << QPalette::Base)));
        // A light button: disabled text darker than it.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text),
                 QColor(200, 200, 200).darker(200));

        write(user, "[General]\nColorScheme=None\n");
        const QPalette defaults = orvex::kdePalette({user});
        QCOMPARE(defaults.color(QPalette::Button), QColor(223, 220, 217));
        QCOMPARE(defaults.color(QPalette::Window), QColor(214, 210, 208));
    }
};

int main(int argc, char* argv[])
{
    // The session's kdeglobals, in place before Qt reads it at start.
    QTemporaryDir config;
    if (!config.isValid() || !QDir().mkpath(config.filePath(QStringLiteral("none"))))
        return 1;
    QFile kdeglobals(config.filePath(QStringLiteral("kdeglobals")));
    if (!kdeglobals.open(QIODevice::WriteOnly) || kdeglobals.write(darkScheme()) < 0)
        return 1;
    kdeglobals.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.filePath(QStringLiteral("none"))));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("KDE_SESSION_VERSION", "5");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    TstColourScheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colourscheme.moc"
