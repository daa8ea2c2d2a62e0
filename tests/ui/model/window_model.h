#pragma once
// A plain model of what the window must show after each user action: the chosen category
// and units, Convert and Add, the value and result texts, the View mode and Auto, the
// conversion list's text, the clipboard's text and the failure boxes shown. Results come
// from convertValue and formatResult, which have their own tests.

#include "catalogue/catalogue.h"
#include "core/numbers.h"
#include "tests/ui/catalogue_names.h"

#include <QString>
#include <QStringList>

namespace orvex::test {

// What a user expects of one entry's value: the number as one line, without the line
// breaks and blanks a pasted cell brings along.
inline QString entryValue(const QString& value)
{
    QStringList lines;
    QString line;
    for (const QChar c : value) {
        const bool lineBreak = c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'
            || c == QChar(0x85) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (lineBreak) {
            lines << line;
            line.clear();
        } else {
            line += c;
        }
    }
    lines << line;
    QStringList kept;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            kept << l.trimmed();
    return kept.join(u' ');
}

struct WindowModel {
    NumberSymbols symbols;

    QString category; // empty: none chosen yet
    QString from;
    QString to;
    bool convertEnabled = false;
    bool autoAdd = true;
    QString value;
    QString result;
    ViewMode mode = ViewMode::Normal;
    QString list; // entries with CR LF, as the list gives its text out
    QString clipboard;
    int failureBoxes = 0;

    QStringList units() const { return unitNamesOf(category); }
    bool addEnabled() const { return !autoAdd; }

    // A change of the category list's selection to another item.
    void chooseCategory(const QString& name)
    {
        if (name == category)
            return;
        category = name;
        convertEnabled = false;
        value.clear();
        result.clear();
        from.clear();
        to.clear();
    }

    void chooseFrom(const QString& name)
    {
        from = name;
        convertEnabled = convertEnabled || (!from.isEmpty() && !to.isEmpty());
    }

    void chooseTo(const QString& name)
    {
        to = name;
        convertEnabled = convertEnabled || (!from.isEmpty() && !to.isEmpty());
    }

    QString entry() const
    {
        return entryValue(value) + u' ' + from + QStringLiteral("  =  ") + result + u' ' + to
            + QStringLiteral("\r\n");
    }

    void convert()
    {
        if (!convertEnabled)
            return;
        const std::optional<double> r =
            convertValue(category.toStdString(), from.toStdString(), to.toStdString(),
                         value.toStdString(), symbols);
        if (!r) {
            result.clear();
            ++failureBoxes;
            return;
        }
        result = QString::fromStdString(formatResult(*r, mode, symbols));
        if (autoAdd)
            list = entry() + list;
    }

    void add()
    {
        if (!addEnabled() || result.isEmpty() || value.isEmpty())
            return;
        list += entry();
    }

    void type(const QString& text) { value += text; }
    void replace(const QString& text) { value = text; }
    void toggleAuto() { autoAdd = !autoAdd; }
    void erase() { list.clear(); }
    void setMode(ViewMode m) { mode = m; }

    // What another program puts on the clipboard; a picture is no text.
    void outsideCopy(const QString& text) { clipboard = text; }
    void copyResult() { clipboard = result; }
    // Part of the conversion list, its lines ended with CR LF as the list gives them out.
    void copyFromList(const QString& selected)
    {
        if (!selected.isEmpty())
            clipboard = QString(selected).replace("\n", "\r\n");
    }

    // The value box holds at most this many characters; a longer paste is refused.
    static constexpr int kValueMax = 32767;
    void paste()
    {
        if (clipboard.size() > kValueMax) {
            ++failureBoxes;
            return;
        }
        value = clipboard;
    }
};

} // namespace orvex::test
