#pragma once
// Replays a script on a fresh window, and shortens a failing one to the fewest steps that
// still fail in the same way.

#include <QString>
#include <QStringList>

namespace orvex::test {

struct Outcome {
    int failedAt = -1; // the step that diverged, or -1
    QString what;
    // The divergence's kind: its text up to the first colon.
    QString kind() const { return what.section(u':', 0, 0); }
};

Outcome replay(const QStringList& steps, const QString& convention);

// Drops steps, in halves, quarters and so on down to single steps, while the sequence
// still fails in the same way.
QStringList shrink(QStringList steps, const QString& kind, const QString& convention);

} // namespace orvex::test
