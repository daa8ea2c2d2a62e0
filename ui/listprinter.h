#pragma once
// Printing the conversion list as plain text on the system's default printer.
// This code, Qt PrintSupport and libcups live in the printing module, which the
// program loads the first time the user prints (ui/printmodule.h).

#include <QFont>
#include <QString>

class QPrinter;
class QWidget;

namespace orvex {

// Lays the text (lines ended by CR LF or LF) out on the printer's pages and
// prints it. False when the printer cannot be drawn on (no such device, an
// output file that cannot be written).
bool printPlainText(const QString& text, QPrinter& printer, const QFont& font = QFont());

// The print command's work: prints the list's text (its selection when
// selectionOnly) on the default printer and tells the user in a message box
// over parent when nothing was printed. The window goes on working either way.
void printAndReport(const QString& text, bool selectionOnly, const QFont& font, QWidget* parent);

} // namespace orvex
