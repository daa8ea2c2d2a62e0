#pragma once
// What the printing tests share: a conversion list, selecting in it, and
// reading a printed PDF back with pdftotext (poppler-utils).

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

namespace orvex::test {

inline const QString kList = "1 Kilometers  =  1,000 Meters\r\n"
                             "2 Feet  =  24 Inches\r\n"
                             "3 Miles  =  4.828032 Kilometers\r\n";

// Selects from the start of `from` to the end of `to` in the list.
inline void selectText(QTextEdit& list, const QString& from, const QString& to)
{
    QTextCursor cursor = list.document()->find(from);
    const QTextCursor end = list.document()->find(to);
    cursor.setPosition(cursor.selectionStart());
    cursor.setPosition(end.selectionEnd(), QTextCursor::KeepAnchor);
    list.setTextCursor(cursor);
}

// Rows: what is selected (from, to; empty for nothing) and the lines printed.
inline void addPrintRows()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("no selection: the whole list")
        << ""
        << ""
        << QStringList {"1 Kilometers = 1,000 Meters", "2 Feet = 24 Inches",
                        "3 Miles = 4.828032 Kilometers"};
    QTest::newRow("selection only") << "2 Feet"
                                    << "3 Miles" << QStringList {"2 Feet = 24 Inches", "3 Miles"};
}

inline QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return "<" + program.toUtf8() + " failed: " + p.readAllStandardError() + ">";
    return p.readAllStandardOutput();
}

// The printed lines, blanks squeezed as pdftotext sees them, blank lines left out.
inline QStringList printedLines(const QString& pdf)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(run("pdftotext", {pdf, "-"})).split('\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

inline int pageCount(const QString& pdf)
{
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    return info.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
}

// The CUPS test printer's folder, where its queue keeps each job's PDF
// (ORVEX_PRINT_CAPTURE_DIR, set up by scripts/cups-test-printer.sh).
class CaptureQueue {
public:
    CaptureQueue() : jobs_(qEnvironmentVariable("ORVEX_PRINT_CAPTURE_DIR")) { }

    // A default printer and its folder: the tests that print on it can run.
    bool ready() const
    {
        return !qEnvironmentVariableIsEmpty("ORVEX_PRINT_CAPTURE_DIR") && jobs_.exists()
            && !QPrinterInfo::defaultPrinter().isNull();
    }
    QStringList jobs() const { return jobs_.entryList({"job-*.pdf"}, QDir::Files, QDir::Name); }
    QString path(const QString& job) const { return jobs_.filePath(job); }

    // Waits for `count` jobs beyond those in `before`. A plain loop: QTRY_*
    // counts its steps, not time, and pdftotext is not run while waiting.
    QStringList newJobs(const QStringList& before, int count) const
    {
        QStringList fresh;
        for (QDeadlineTimer deadline(20000); fresh.size() < count && !deadline.hasExpired();
             QTest::qWait(50)) {
            fresh = jobs();
            for (const QString& job : before)
                fresh.removeAll(job);
        }
        return fresh;
    }

private:
    QDir jobs_;
};

} // namespace orvex::test
