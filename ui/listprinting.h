#pragma once
// What the printing module offers the window. The module holds Qt PrintSupport
// and libcups, which most sessions never need; the program loads it the first
// time the user prints (ui/printmodule.h).

#include <QtPlugin>

class QFont;
class QString;
class QWidget;

namespace orvex {

class ListPrinting {
public:
    virtual ~ListPrinting() = default;

    // Prints the list's text (its selection when selectionOnly; lines ended by
    // CR LF) on the default printer, and tells the user in a message box over
    // parent when nothing was printed.
    virtual void print(const QString& text, bool selectionOnly, const QFont& font,
                       QWidget* parent) = 0;
};

} // namespace orvex

#define OrvexListPrinting_iid "app.orvex.Orvex.ListPrinting/1"
Q_DECLARE_INTERFACE(orvex::ListPrinting, OrvexListPrinting_iid)
