// The program's side of printing: it loads the module, and every text about a print that
// the program shows is here. The module words only the print system's refusals, which name
// the printer and carry the system's reason.
#include "ui/printmodule.h"

#include "ui/printing/listprinting.h"
#include "ui/shared/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPluginLoader>

namespace orvex {

ListPrinting* printModule(QString* whyNot)
{
    // Loaded once and kept for the rest of the run; a failed load is tried
    // again at the next print.
    static QPluginLoader loader;
    static ListPrinting* printing = nullptr;
    if (printing)
        return printing;
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                         + QStringLiteral("/" ORVEX_PRINT_MODULE));
    if (!QFileInfo::exists(path)) {
        if (whyNot)
            *whyNot = QStringLiteral("%1 does not exist.").arg(path);
        return nullptr;
    }
    loader.setFileName(path);
    // Qt PrintSupport and libcups keep state past the last print; never unloaded.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject* instance = loader.instance();
    printing = qobject_cast<ListPrinting*>(instance);
    if (!printing && whyNot)
        *whyNot = instance
            ? QStringLiteral("%1 is not the printing module of this program.").arg(path)
            : loader.errorString();
    return printing;
}

void printListText(const QString& text, bool selectionOnly, const QFont& font, QWidget* parent)
{
    QString whyNot;
    ListPrinting* printing = printModule(&whyNot);
    if (!printing) {
        showMessage(parent, QMessageBox::Warning,
                    QStringLiteral("Printing is not available: its module could not be "
                                   "loaded. Reinstalling the program should mend this.\n\n%1")
                        .arg(whyNot));
        return;
    }
    const PrintResult result = printing->print(text, font);
    switch (result.outcome) {
    case PrintResult::Printed:
        return;
    case PrintResult::NothingToPrint:
        // The module sees a text alone; whether it was the list or its selection is known here.
        showMessage(
            parent, QMessageBox::Information,
            selectionOnly
                ? QStringLiteral("There is nothing to print: the selection is blank.")
                : QStringLiteral("There is nothing to print: the conversion list is empty."));
        return;
    case PrintResult::Refused:
        showMessage(parent, QMessageBox::Warning, result.message);
        return;
    }
}

} // namespace orvex
