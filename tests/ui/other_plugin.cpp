// A Qt plugin of another kind: loads, but offers no printing.
#include <QObject>
#include <QtPlugin>

class OtherPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "app.orvex.Orvex.Test.OtherPlugin/1")
};

#include "other_plugin.moc"
