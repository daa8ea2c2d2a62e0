#pragma once
// Printing the conversion list: its selection when there is one, else the
// whole list, as plain text on the system's default printer.

#include <QFont>
#include <QString>

class QPrinter;
class QTextEdit;
class QWidget;

namespace orvex {

// What printList prints: exactly the selected text when there is a selection,
// else the whole text; plain, one line per line ('\n' between lines).
QString textToPrint(const QTextEdit &list);

// Lays the text out on the printer's pages and prints it. False when the
// printer cannot be drawn on (no such device, an output file that cannot be
// written).
bool printPlainText(const QString &text, QPrinter &printer, const QFont &font = QFont());

struct PrintReport {
    enum Outcome { Printed, NothingToPrint, Failed };
    Outcome outcome;
    QString message; // for the user; empty when printed
};

// Prints the text on the system's default printer. An empty or blank text is
// not printed (NothingToPrint). With no printer, a printer that refuses jobs
// or a job the print system refuses, says what went wrong (Failed).
PrintReport printOnDefaultPrinter(const QString &text, const QFont &font = QFont());

// cmdPrint's and mnuPrintList's command: prints the list (or its selection)
// on the default printer and tells the user in a message box over parent when
// nothing was printed. The window goes on working either way.
void printList(const QTextEdit &list, QWidget *parent);

} // namespace orvex
