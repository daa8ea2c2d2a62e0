// The printing module's entry: the object the program's loader asks for.
#include "ui/listprinter.h"
#include "ui/listprinting.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace orvex {

class PrintPlugin : public QObject, public ListPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvexListPrinting_iid)
    Q_INTERFACES(orvex::ListPrinting)

public:
    void print(const QString& text, bool selectionOnly, const QFont& font, QWidget* parent) override
    {
        printAndReport(text, selectionOnly, font, parent);
    }
};

} // namespace orvex

#include "printplugin.moc"
