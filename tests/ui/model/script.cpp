#include "tests/ui/model/script.h"

namespace orvex::test {

QString escape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        QString one;
        if (c == u'\\')
            one = QStringLiteral("\\\\");
        else if (c == u'\r')
            one = QStringLiteral("\\r");
        else if (c == u'\n')
            one = QStringLiteral("\\n");
        else if (c == u'\t')
            one = QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == u'"')
            // As a number: Qt 6.11 takes a char16_t for a character, not a number.
            one = QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            one = c;
        // Ten or more equal characters become a count and one escaped character, so twelve tabs
        // give \{12}\t; shorter runs go out one character per pass.
        if (run >= 10) {
            out += QStringLiteral("\\{%1}").arg(run) + one;
            i += run;
        } else {
            out += one;
            ++i;
        }
    }
    return out;
}

QString unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        int repeat = 1;
        if (text[i + 1] == u'{') {
            const qsizetype close = text.indexOf(u'}', i);
            repeat = text.mid(i + 2, close - i - 2).toInt();
            i = close + 1;
            // A plain character after the count is repeated here; an escaped one falls through
            // with i on its backslash and is repeated below.
            if (text[i] != u'\\') {
                out += QString(repeat, text[i]);
                continue;
            }
        }
        QChar c;
        const QChar kind = text[++i];
        if (kind == u'r')
            c = u'\r';
        else if (kind == u'n')
            c = u'\n';
        else if (kind == u't')
            c = u'\t';
        else if (kind == u'u') {
            c = QChar(text.mid(i + 1, 4).toUShort(nullptr, 16));
            // Leaves i on the last hex digit; the loop's own increment steps past it.
            i += 4;
        } else
            c = kind;
        out += QString(repeat, c);
    }
    return out;
}

Action parse(const QString& line, bool (*takesTarget)(const QString& verb))
{
    Action a;
    const qsizetype first = line.indexOf(u' ');
    a.verb = first < 0 ? line : line.left(first);
    QString rest = first < 0 ? QString() : line.mid(first + 1);
    if (takesTarget(a.verb)) {
        const qsizetype second = rest.indexOf(u' ');
        a.target = second < 0 ? rest : rest.left(second);
        rest = second < 0 ? QString() : rest.mid(second + 1);
    }
    // Further spaces belong to the argument, so "Astronomical unit (A.U.)" stays whole.
    a.arg = unescape(rest);
    return a;
}

QString line(const QString& verb, const QString& target, const QString& arg)
{
    QString text = verb;
    if (!target.isEmpty())
        text += u' ' + target;
    if (!arg.isEmpty())
        text += u' ' + escape(arg);
    return text;
}

QString asTableRow(const QStringList& steps)
{
    QStringList quoted;
    for (const QString& s : steps)
        quoted << '"' + QString(s).replace("\\", "\\\\") + '"';
    return '{' + quoted.join(", ") + '}';
}

} // namespace orvex::test
