#include "app/Inicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Reading the font configuration is the longest step of laying out the
    // first window: it runs on another core while the main window builds
    // its menus and toolbar, which need no font yet. Qt finds it done (or,
    // if it is not over yet, does it again itself: the library allows
    // that). Started only now, once Qt has set its environment up.
    std::jthread fuentes([] { FcInit(); });
    QApplication::setApplicationName(QStringLiteral("Kovalis"));
    // The interface is Spanish: Qt's own dialogs (files, printer) too.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTranslator qtEspanol;
    if (qtEspanol.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtEspanol);
    return kov::app::EjecutarPrograma(app);
}
