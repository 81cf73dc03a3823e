// The yardstick of the start-up benchmark: a bare Qt window with the main
// window's title and size and nothing in it. bench/CMakeLists.txt links it
// twice: with the program's own libraries, and with Qt Widgets and Sql alone.
#include "kit/AlMostrarse.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Kovalis"));
    ventana.resize(900, 560);
    ventana.show();
    kov::ui::alMostrarse(&ventana, [] {
        kov::ui::avisarMostrada();
        QCoreApplication::exit(0);
    });
    return app.exec();
}
