#pragma once
// What the printing module offers the window. The module holds Qt PrintSupport
// and libcups, which most sessions never need; the program loads it the first
// time the user prints (ui/printmodule.h), and tells the user what happened.

#include <QString>
#include <QtPlugin>

class QFont;

namespace orvex {

// What became of a print: printed, nothing to print (an empty or blank text), or
// refused (no printer, a queue that takes no jobs, a job the print system
// refused), with the print system's reason. Only the program knows what the
// text was (the list or its selection), so it words "nothing to print" itself.
struct PrintResult {
    enum Outcome { Printed, NothingToPrint, Refused };
    Outcome outcome = Printed;
    QString message; // the refusal; empty otherwise
};

class ListPrinting {
public:
    virtual ~ListPrinting() = default;

    // Prints the text (lines ended by CR LF or LF) on the default printer.
    virtual PrintResult print(const QString& text, const QFont& font) = 0;
};

} // namespace orvex

#define OrvexListPrinting_iid "app.orvex.Orvex.ListPrinting/2"
Q_DECLARE_INTERFACE(orvex::ListPrinting, OrvexListPrinting_iid)
