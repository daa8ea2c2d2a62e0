#include "tests/ui/model/random_user.h"

namespace orvex::test {

namespace {

// Value texts, written with D for the locale's decimal symbol and G for its group symbol.
QString inLocale(QString text, const NumberSymbols& symbols)
{
    text.replace(u'D', QChar(0xE000)).replace(u'G', QChar(0xE001));
    text.replace(QChar(0xE000), fromUtf8(symbols.decimal))
        .replace(QChar(0xE001), fromUtf8(symbols.group));
    return text;
}

// What a user types: no line breaks or tabs, which the keyboard would turn into commands.
QStringList typedTexts()
{
    return {"1",
            "12",
            "0",
            "-5",
            "+4",
            "1G234",
            "1G234G567D89",
            "12G34",
            "0G500",
            "-0G250",
            "1G23G456",
            "3D25",
            "D5",
            "3D",
            "1e3",
            "2D5E-3",
            "1e400",
            "1e-400",
            "-0",
            " 7 ",
            QString(QChar(0xA0)) + "8",
            "abc",
            "twelve",
            "1 2",
            "--1",
            "1e",
            "e5",
            "0x10",
            "inf",
            "nan",
            "1G2G3",
            "7D5D1",
            QString(320, u'9'),
            QString(300, u'1'),
            "1D" + QString(200, u'0') + "1",
            QString(500, u'x'),
            "-273D15",
            "1e308",
            "1" + QString(QChar(0xA0)) + "234",
            "1 234",
            "5" + QString(QChar(0xA0))};
}

// What another program puts on the clipboard besides what a user types: spreadsheet
// cells, lines, blanks, a text longer than the value box holds, typeset minus signs.
QStringList clipboardTexts()
{
    QStringList texts;
    texts << "12\r\n"
          << "12\n"
          << "\r\n12\r\n"
          << "1\r\n2"
          << "12\r\n34\r\n"
          << " 5 \t\r\n"
          << "\t3"
          << "\n"
          << "" << QString("1D5") + QChar(0x2028) << "7\r"
          << "  4G000  \r\n"
          << QString(40000, u'1') << "1" + QString(QChar(0xA0)) + "234\r\n"
          << QString(QChar(0x202F)) + "5" << QString(QChar(0x2212)) + "5"
          << "2D5e" + QString(QChar(0x2212)) + "3\r\n"; // typeset minus
    return texts;
}

const char* const kLists[] = {"listCategory", "listFrom", "listTo"};
const QStringList kListKeys = {"Up",     "Down",     "Home",  "End",
                               "PageUp", "PageDown", "Space", "Ctrl+Space"};
// Access keys of the captions and of Erase; three of them are menu titles' letters too.
const QString kAccessKeys = "CFTVE";
// The menus from the keyboard: F10 or Alt tapped, then V and a View item's letter.
const QStringList kMenuKeys = {"F10", "Alt"};
const char* const kViewLetters = "nws";
const QStringList kFocusTargets = {"txtValue",     "txtResult", "txtScratchPad",
                                   "listCategory", "listFrom",  "listTo"};

} // namespace

QString RandomUser::next(const WindowModel& m)
{
    int total = 0;
    for (const ActionKind& kind : actionKinds())
        total += kind.weight;
    int roll = pick(total);
    for (const ActionKind& kind : actionKinds()) {
        if (roll < kind.weight)
            return (this->*kind.generate)(kind, m);
        roll -= kind.weight;
    }
    return {};
}

QString RandomUser::plain(const ActionKind& kind, const WindowModel&)
{
    return kind.verb;
}

QString RandomUser::clickItem(const ActionKind& kind, const WindowModel& m)
{
    const bool units = !m.category.isEmpty();
    const int which = units ? pick(3) : 0;
    const QStringList items = which == 0 ? categoryNames() : m.units();
    const QString selected = which == 0 ? m.category : which == 1 ? m.from : m.to;
    // The chosen item is where a stray Ctrl+click most often lands.
    const QString item = (!selected.isEmpty() && pick(2)) ? selected : items[pick(items.size())];
    return line(kind.verb, kLists[which], item);
}

QString RandomUser::clickBlank(const ActionKind& kind, const WindowModel& m)
{
    const char* list = !m.category.isEmpty() ? kLists[pick(3)] : "listCategory";
    return line(kind.verb, list);
}

QString RandomUser::listKey(const ActionKind& kind, const WindowModel& m)
{
    const char* list = !m.category.isEmpty() ? kLists[pick(3)] : "listCategory";
    if (pick(4) == 0)
        return line(kind.verb, list, QString(QChar(u"acdefilmpstvwxz"[pick(15)])));
    return line(kind.verb, list, kListKeys[pick(kListKeys.size())]);
}

QString RandomUser::typing(const ActionKind& kind, const WindowModel& m)
{
    const QStringList texts = typedTexts();
    return line(kind.verb, {}, inLocale(texts[pick(texts.size())], m.symbols));
}

QString RandomUser::outsideCopy(const ActionKind& kind, const WindowModel& m)
{
    const QStringList texts = pick(2) ? clipboardTexts() : typedTexts();
    return line(kind.verb, {}, inLocale(texts[pick(texts.size())], m.symbols));
}

QString RandomUser::viewMenu(const ActionKind& kind, const WindowModel&)
{
    return line(kind.verb, {}, QString::number(pick(3)));
}

// The boxes and the category list at any time; the unit lists once they show units.
QString RandomUser::clipboardKey(const ActionKind& kind, const WindowModel& m)
{
    return line(kind.verb, kFocusTargets[pick(!m.category.isEmpty() ? 6 : 4)]);
}

QString RandomUser::popupCopy(const ActionKind& kind, const WindowModel&)
{
    const int length = pick(5) == 0 ? -1 : pick(60);
    const QString how = QStringList {"mouse", "Menu", "Shift+F10"}[pick(3)];
    return line(kind.verb, {}, QStringLiteral("%1 %2 %3").arg(pick(4)).arg(length).arg(how));
}

QString RandomUser::accessKey(const ActionKind& kind, const WindowModel&)
{
    return line(kind.verb, {}, QString(kAccessKeys[pick(kAccessKeys.size())]));
}

QString RandomUser::viewKeys(const ActionKind& kind, const WindowModel&)
{
    return line(kind.verb, {}, kMenuKeys[pick(2)] + " " + kViewLetters[pick(3)]);
}

} // namespace orvex::test
