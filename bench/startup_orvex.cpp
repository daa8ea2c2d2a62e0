// The program as app/main.cpp starts it, ended at the first paint of frmMain.
#include "first_paint.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    orvex::MainWindow window;
    new orvex::bench::ExitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
