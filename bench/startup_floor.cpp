// The floor of every Qt Widgets program of this shape: a bare main window with a menu
// bar and a few list boxes, ended at its first paint. Links Qt Widgets alone.
#include "bench/first_paint.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Edit", "&View"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto* area = new QWidget(&window);
    for (int i = 0; i < 3; ++i) {
        auto* list = new QListWidget(area);
        list->setGeometry(8 + i * 210, 8, 200, 100);
        list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    }
    window.setCentralWidget(area);
    window.resize(655, 444);
    new orvex::bench::ExitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
