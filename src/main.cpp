#include "app/Inicio.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kovalis"));
    return kov::app::EjecutarPrograma(app);
}
