// The window under a user's hands: seeded random sequences of real mouse and key input,
// the window compared after every action with a plain model of what it must show. On a
// divergence the test prints the seed and a shortened sequence that still fails, ready to
// be pasted into the regression table below. The actions are the rows of actions.cpp.
//
// A longer exploration with a random seed (or a given one):
//   ORVEX_MODEL_SEED=random ORVEX_MODEL_STEPS=3000 QT_QPA_PLATFORM=offscreen tst_window_model
//   explore
#include "tests/ui/model/driver.h"
#include "tests/ui/model/random_user.h"
#include "tests/ui/model/shrinker.h"

#include <QRandomGenerator>

using namespace orvex::test;

namespace {

// ctest runs each number convention on its own; by hand, both run.
bool conventionWanted(const char* convention)
{
    const QByteArray only = qgetenv("ORVEX_MODEL_CONVENTION");
    return only.isEmpty() || only == convention;
}

// The headless platform's notes on what it cannot do (raise, grab) say nothing here.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        defaultHandler(type, context, text);
}

} // namespace

class TstWindowModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Type-to-find joins the letters typed within this time; kept short so that a
        // letter typed a moment later starts a new search.
        QApplication::setKeyboardInputInterval(30);
        defaultHandler = qInstallMessageHandler(quietHandler);
    }

    void explore_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("convention");
        QList<quint32> seeds = {1, 2, 3, 4, 5, 6, 7, 8};
        int steps = 300;
        const QByteArray wanted = qgetenv("ORVEX_MODEL_SEED");
        if (!wanted.isEmpty()) {
            seeds = {wanted == "random" ? QRandomGenerator::system()->generate() : wanted.toUInt()};
            steps = qEnvironmentVariableIntValue("ORVEX_MODEL_STEPS");
            if (steps <= 0)
                steps = 2000;
        }
        for (const quint32 seed : seeds)
            for (const char* convention : {"point", "comma"})
                if (conventionWanted(convention))
                    QTest::addRow("seed %u, decimal %s", seed, convention)
                        << seed << steps << QString(convention);
    }

    void explore()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        QFETCH(QString, convention);
        QStringList done;
        Outcome outcome;
        {
            Driver run(localeNamed(convention));
            QVERIFY(run.ready());
            RandomUser user(seed);
            for (int i = 0; i < steps && outcome.failedAt < 0; ++i) {
                done << user.next(run.m);
                const QString what = run.step(done.last());
                if (!what.isEmpty())
                    outcome = {i, what};
            }
        }
        if (outcome.failedAt < 0)
            return;
        const QStringList shrunk = shrink(done, outcome.kind(), convention);
        const Outcome again = replay(shrunk, convention);
        qWarning().noquote() << QStringLiteral("seed %1, decimal %2: step %3 diverged: %4")
                                    .arg(seed)
                                    .arg(convention)
                                    .arg(outcome.failedAt)
                                    .arg(outcome.what);
        qWarning().noquote() << QStringLiteral("shrunk to %1 steps, failing with: %2")
                                    .arg(shrunk.size())
                                    .arg(again.what);
        qWarning().noquote() << "regression row:" << asTableRow(shrunk);
        QFAIL(qPrintable(outcome.what));
    }

    // Sequences shrunk from divergences between the window and the model, replayed on every
    // run so that none of them comes back.
    void regressions_data()
    {
        QTest::addColumn<QString>("convention");
        QTest::addColumn<QStringList>("steps");
        // A chosen item stays chosen under Ctrl+click and Ctrl+Space, in every list.
        QTest::newRow("Ctrl+click on the chosen category, then Convert")
            << "point"
            << QStringList {
                   "click listCategory Area",      "click listFrom Acre", "click listTo Are",
                   "ctrl+click listCategory Area", "replace 1",           "convert-click"};
        QTest::newRow("Ctrl+Space on the chosen category")
            << "point" << QStringList {"key listCategory End", "key listCategory Ctrl+Space"};
        QTest::newRow("Ctrl+click on the chosen source unit")
            << "point"
            << QStringList {"shift+click listCategory Astronomical",
                            "click listFrom Astronomical unit (A.U.)",
                            "ctrl+click listFrom Astronomical unit (A.U.)"};
        QTest::newRow("Ctrl+click on a source unit chosen by PageDown")
            << "comma"
            << QStringList {"click listCategory Frequency", "key listFrom PageDown",
                            "ctrl+click listFrom Gigahertz"};
        QTest::newRow("Ctrl+Space on the chosen source unit")
            << "point"
            << QStringList {"shift+click listCategory Energy",
                            "click listFrom Calorie [15\u00b0 C]", "key listFrom Ctrl+Space"};
        QTest::newRow("Ctrl+click on the chosen target unit, then Add by hand")
            << "point"
            << QStringList {"click listCategory Length",
                            "click listFrom Kilometers",
                            "click listTo Meters",
                            "replace 1",
                            "auto",
                            "convert-click",
                            "ctrl+click listTo Meters",
                            "add"};
        QTest::newRow("Ctrl+click and Ctrl+Space on a blank part of the list")
            << "point"
            << QStringList {"click listCategory Temperature", "click listFrom Kelvin",
                            "ctrl+click-blank listFrom",      "click-blank listFrom",
                            "key listFrom Ctrl+Space",        "ctrl+click listFrom Kelvin"};
        // An entry is one line, whatever line breaks the value brings.
        const char* const pasted[] = {"12\\r\\n", "\\r\\n12\\r\\n", "12\\n",
                                      "7\\r",     " 5 \\t\\r\\n",   "  4,000  \\r\\n"};
        for (const char* value : pasted) {
            QTest::addRow("pasted %s, added automatically", value)
                << "point"
                << QStringList {"click listCategory Length",
                                "click listFrom Kilometers",
                                "click listTo Meters",
                                QString("outside-copy ") + value,
                                "paste-button",
                                "convert-click"};
            QTest::addRow("pasted %s, added by hand", value)
                << "point"
                << QStringList {"click listCategory Length",
                                "click listFrom Kilometers",
                                "click listTo Meters",
                                "auto",
                                QString("outside-copy ") + value,
                                "paste-menu",
                                "enter",
                                "add"};
        }
        QTest::newRow("decimal comma: pasted 12,5 CR LF")
            << "comma" << QStringList {"click listCategory Length", "click listFrom Kilometers",
                                       "click listTo Meters",       "outside-copy 12,5\\r\\n",
                                       "paste-key txtValue",        "convert-alt-o"};
        // Add takes the value as it stands, also one that no longer reads as a number.
        for (const char* value : {"1\\r\\n2", "1\\u20282", "a\\n\\n b \\r\\n"})
            QTest::addRow("%s pasted after the conversion, added by hand", value)
                << "point"
                << QStringList {"click listCategory Length",
                                "click listFrom Kilometers",
                                "click listTo Meters",
                                "auto",
                                "replace 2",
                                "enter",
                                QString("outside-copy ") + value,
                                "paste-button",
                                "add"};
        // The list gives out the entries' own characters, a no-break space too.
        QTest::newRow("value with a no-break space, added by hand")
            << "point"
            << QStringList {"click listCategory Length",
                            "click listFrom Kilometers",
                            "click listTo Meters",
                            "auto",
                            "replace 2",
                            "enter",
                            "replace 1\\u00a0234",
                            "add",
                            "popup-copy 0 -1"};
        // Alt+O while Convert is disabled types nothing into the box with the focus.
        QTest::newRow("Alt+O in the value box before a category")
            << "point" << QStringList {"replace abc", "convert-alt-o"};
        QTest::newRow("Alt+O in the value box after Enter")
            << "comma" << QStringList {"enter", "convert-alt-o"};
        QTest::newRow("Alt+O in the conversion list")
            << "point" << QStringList {"popup-copy 3 -1", "convert-alt-o"};
        QTest::newRow("Alt+O in the value box with only the source unit chosen")
            << "point"
            << QStringList {"click listCategory Speed", "click listFrom Knots", "type 3",
                            "convert-alt-o"};
        // A caption's access key reaches its control at every press, also where a menu title
        // shares the letter; the menus are reached by F10 or Alt.
        for (const char* key : {"F", "E", "V"})
            QTest::addRow("Alt+%s pressed twice", key)
                << "point"
                << QStringList {"click listCategory Length", QString("access ") + key,
                                QString("access ") + key};
        QTest::newRow("Alt+V twice around a conversion")
            << "comma"
            << QStringList {"click listCategory Length",
                            "click listFrom Feet",
                            "click listTo Inches",
                            "access V",
                            "type 7",
                            "enter",
                            "access V",
                            "type 9",
                            "enter"};
        QTest::newRow("Alt+F twice before a category")
            << "point" << QStringList {"access F", "access F"};
        for (const char* key : {"F10", "Alt"}) {
            const QString keys = QString("view-keys %1 s").arg(key);
            QTest::addRow("%s, then V and S", key) << "point" << QStringList {keys};
            // A click on About leaves its title current on the bar.
            QTest::addRow("%s, then V and S, after About", key)
                << "point" << QStringList {"about", keys};
        }
        // The first key in a list with nothing chosen chooses, as from before the first item.
        for (const char* key : {"Down", "Up", "Home", "End", "PageUp", "PageDown", "Space"}) {
            QTest::addRow("%s in the category list at start", key)
                << "point" << QStringList {QString("key listCategory ") + key};
            QTest::addRow("%s in the fresh source list", key)
                << "comma"
                << QStringList {"click listCategory Computer Memory",
                                QString("key listFrom ") + key};
        }
        QTest::newRow("Home in the target list after another category")
            << "point"
            << QStringList {"click listCategory Length", "click listTo Yards",
                            "click listCategory Luminance", "key listTo Home"};
        // The pop-up from the keyboard, its Copy active at once.
        for (const char* key : {"Menu", "Shift+F10"}) {
            QTest::addRow("%s over a selection, then Enter", key)
                << "point"
                << QStringList {"click listCategory Length",
                                "click listFrom Kilometers",
                                "click listTo Meters",
                                "replace 1",
                                "enter",
                                QString("popup-copy 0 5 ") + key};
            QTest::addRow("%s with nothing selected", key)
                << "point" << QStringList {QString("popup-copy 0 0 ") + key};
        }
        // The typeset minus sign, pasted, reads as "-".
        QTest::newRow("typeset minus pasted, decimal comma")
            << "comma"
            << QStringList {"click listCategory Length",
                            "click listFrom Kilometers",
                            "click listTo Meters",
                            "outside-copy \\u22125",
                            "paste-button",
                            "convert-click"};
    }

    void regressions()
    {
        QFETCH(QString, convention);
        QFETCH(QStringList, steps);
        if (!conventionWanted(qPrintable(convention)))
            QSKIP("the other number convention");
        const Outcome o = replay(steps, convention);
        QVERIFY2(o.failedAt < 0,
                 qPrintable(QStringLiteral("step %1: %2").arg(o.failedAt).arg(o.what)));
    }
};

QTEST_MAIN(TstWindowModel)
#include "tst_window_model.moc"
