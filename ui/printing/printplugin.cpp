// The printing module's entry: the object the program's loader asks for.
#include "ui/printing/listprinter.h"
#include "ui/printing/listprinting.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace orvex {

class PrintPlugin : public QObject, public ListPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvexListPrinting_iid)
    Q_INTERFACES(orvex::ListPrinting)

public:
    PrintResult print(const QString& text, const QFont& font) override
    {
        return printOnDefaultPrinter(text, font);
    }
};

} // namespace orvex

#include "printplugin.moc"
