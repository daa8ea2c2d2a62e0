#pragma once
// The printing module, loaded the first time the user prints. It lies at a fixed
// place relative to the program's own executable (in the build tree as once
// installed); nothing else chooses the code that is loaded.

#include <QString>

class QFont;
class QWidget;

namespace orvex {

class ListPrinting;

// The module's printing, loaded now if it is not yet; null when the module is
// missing or cannot be loaded, with the reason in *whyNot.
ListPrinting* printModule(QString* whyNot);

// The print command: prints the list's text (its selection when selectionOnly)
// through the module, or tells the user in a message box over parent that
// printing is not available, that there is nothing to print, or why the print
// system refused. The window goes on working either way.
void printListText(const QString& text, bool selectionOnly, const QFont& font, QWidget* parent);

} // namespace orvex
