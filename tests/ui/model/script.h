#pragma once
// The model test's scripts: one action a line, "verb [target] argument", the argument
// escaped to one printable line, so that a failing sequence can be pasted into the
// regression table as it was printed.

#include <QString>
#include <QStringList>

namespace orvex::test {

struct Action {
    QString verb;
    QString target; // a control's name, for the verbs that take one
    QString arg; // unescaped
};

QString escape(const QString& text);
QString unescape(const QString& text);

// Reads a line; `takesTarget` tells the verbs whose second word is a control's name.
Action parse(const QString& line, bool (*takesTarget)(const QString& verb));
QString line(const QString& verb, const QString& target = {}, const QString& arg = {});

// A sequence as a row of the regression table: {"step", "step", ...}.
QString asTableRow(const QStringList& steps);

} // namespace orvex::test
