#include "ui/desktop/titlebar.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char* argv[])
{
    // Asked of Qt for this program alone: the programs it starts (the calculator) make
    // their own choice.
    const QByteArray platform = orvex::platformForGnomeTitleBar(
        QProcessEnvironment::systemEnvironment(), orvex::qtHasGnomeDecorations);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setDesktopFileName(QStringLiteral("app.orvex.Orvex"));
    orvex::MainWindow window;
    window.show();
    return app.exec();
}
