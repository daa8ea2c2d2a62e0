#include "ui/listprinter.h"

#include "ui/messagetitle.h"
#include "ui/printqueue.h"

#include <QAbstractTextDocumentLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace orvex {

bool printPlainText(const QString& text, QPrinter& printer, const QFont& font)
{
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.documentLayout()->setPaintDevice(&printer); // measure at the printer's resolution
    // A margin inside each page as well as the printer's: it keeps a line at
    // the foot of one page clear of the next page's slice, which would
    // otherwise print it a second time, clipped but still there.
    doc.setDocumentMargin(printer.resolution() * 10 / 25.4); // 10 mm
    doc.setPlainText(text); // CR LF makes one block break, as LF does
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    doc.setPageSize(page); // lines are never cut across a page break

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        const QRectF slice(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -slice.top());
        doc.drawContents(&painter, slice);
        painter.restore();
    }
    return painter.end();
}

namespace {

struct PrintReport {
    enum Outcome { Printed, NothingToPrint, Failed };
    Outcome outcome;
    QString message; // for the user; empty when printed
};

// Prints the text on the system's default printer. An empty or blank text is
// not printed (NothingToPrint). With no printer, a printer that refuses jobs
// or a job the print system refuses, says what went wrong (Failed).
PrintReport printOnDefaultPrinter(const QString& text, const QFont& font)
{
    if (text.trimmed().isEmpty())
        return {PrintReport::NothingToPrint,
                QStringLiteral("There is nothing to print: the conversion list is empty.")};

    // Without this check Qt falls back to writing a PDF file with no name and
    // reports nothing.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const bool none = QPrinterInfo::availablePrinterNames().isEmpty();
        return {PrintReport::Failed,
                none ? QStringLiteral("No printer is available.")
                     : QStringLiteral("No default printer is set. Choose one in the "
                                      "system's printer settings.")};
    }
    if (const QString refusal = queueRefusal(info.printerName()); !refusal.isEmpty())
        return {PrintReport::Failed, refusal};

    QPrinter printer(info);
    printer.setDocName(QStringLiteral("Orvex conversion list"));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!printPlainText(text, printer, font))
        return {PrintReport::Failed,
                QStringLiteral("The list could not be printed on %1.").arg(info.printerName())};
    if (const QString refusal = lastJobRefusal(); !refusal.isEmpty())
        return {PrintReport::Failed, refusal};
    return {PrintReport::Printed, {}};
}

} // namespace

void printAndReport(const QString& text, bool selectionOnly, const QFont& font, QWidget* parent)
{
    const PrintReport report = printOnDefaultPrinter(text, font);
    switch (report.outcome) {
    case PrintReport::Printed:
        return;
    case PrintReport::NothingToPrint:
        QMessageBox::information(
            parent, kMessageTitle,
            selectionOnly ? QStringLiteral("There is nothing to print: the selection is blank.")
                          : report.message);
        return;
    case PrintReport::Failed:
        QMessageBox::warning(parent, kMessageTitle, report.message);
        return;
    }
}

} // namespace orvex
