// The program as app/main.cpp starts it, ended at the first paint of frmMain. With the
// argument --load-printing it also loads the printing module right after that paint,
// the work that the first print adds to printing itself, and reports its time.
#include "bench/first_paint.h"
#include "ui/mainwindow.h"
#include "ui/printmodule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    orvex::MainWindow window;
    std::function<void()> loadPrinting;
    if (QCoreApplication::arguments().contains(QStringLiteral("--load-printing")))
        loadPrinting = [] {
            if (!orvex::printModule(nullptr))
                std::_Exit(1);
        };
    new orvex::bench::ExitAtFirstPaint(&window, loadPrinting);
    window.show();
    return app.exec();
}
