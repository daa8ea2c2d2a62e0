#include "ui/printing/listprinter.h"

#include "ui/printing/printqueue.h"

#include <QAbstractTextDocumentLayout>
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

// Without the check of the default printer Qt falls back to writing a PDF file
// with no name and reports nothing.
PrintResult printOnDefaultPrinter(const QString& text, const QFont& font)
{
    if (text.trimmed().isEmpty())
        return {PrintResult::NothingToPrint, {}};

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const bool none = QPrinterInfo::availablePrinterNames().isEmpty();
        return {PrintResult::Refused,
                none ? QStringLiteral("No printer is available.")
                     : QStringLiteral("No default printer is set. Choose one in the "
                                      "system's printer settings.")};
    }
    if (const QString refusal = queueRefusal(info.printerName()); !refusal.isEmpty())
        return {PrintResult::Refused, refusal};

    QPrinter printer(info);
    printer.setDocName(QStringLiteral("Orvex conversion list"));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!printPlainText(text, printer, font))
        return {PrintResult::Refused,
                QStringLiteral("The list could not be printed on %1.").arg(info.printerName())};
    if (const QString refusal = lastJobRefusal(); !refusal.isEmpty())
        return {PrintResult::Refused, refusal};
    return {PrintResult::Printed, {}};
}

} // namespace orvex
