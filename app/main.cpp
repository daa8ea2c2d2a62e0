#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("app.orvex.Orvex"));
    orvex::MainWindow window;
    window.show();
    return app.exec();
}
