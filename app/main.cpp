#include "ui/desktop/titlebar.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QProcessEnvironment>

#ifndef Q_OS_WIN
#include "ui/desktop/colourfollower.h"
#endif

int main(int argc, char* argv[])
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Asked of Qt for this program alone: the programs it starts (the calculator) make
    // their own choice.
    const QByteArray platform =
        orvex::platformForGnomeTitleBar(environment, orvex::qtHasGnomeDecorations);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setDesktopFileName(QStringLiteral("app.orvex.Orvex"));
#ifndef Q_OS_WIN
    // Before the window is shown, so that it opens in the desktop's colours.
    new orvex::ColourFollower(orvex::colourSourceFor(environment, orvex::qtHasPlasmaTheme), &app);
#endif
    orvex::MainWindow window;
    window.show();
    return app.exec();
}
