#pragma once
// Printing the conversion list as plain text on the system's default printer.
// This code, Qt PrintSupport and libcups live in the printing module, which the
// program loads the first time the user prints (ui/printmodule.h).

#include "ui/printing/listprinting.h"

#include <QFont>
#include <QString>

class QPrinter;

namespace orvex {

// Lays the text (lines ended by CR LF or LF) out on the printer's pages and
// prints it. False when the printer cannot be drawn on (no such device, an
// output file that cannot be written).
bool printPlainText(const QString& text, QPrinter& printer, const QFont& font = QFont());

// Prints the text on the system's default printer: an empty or blank text is
// not printed; with no printer, a printer that refuses jobs or a job the print
// system refuses, says what went wrong.
PrintResult printOnDefaultPrinter(const QString& text, const QFont& font);

} // namespace orvex
