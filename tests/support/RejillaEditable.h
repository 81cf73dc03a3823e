#pragma once
// An editable grid of one of the windows that take typing in a table, opened
// as a user opens it: the table viewer ("MostrarTabla", its read-only box
// unticked and its warning answered), "Ver tablas" ("Tablas", the table
// double-clicked in its list), "Mini Gestión de BD" ("MiniGes", the table
// chosen and read-only mode left), the test bench ("Pruebas") and the own
// trials ("PruebasPropias") with their read-only box unticked, or a history
// by its registered name.
#include "ControlesPrueba.h"
#include "Entorno.h"

#include "app/MostrarTabla.h"
#include "base/Estado.h"
#include "kit/RejillaEnlazada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace kovtest {

struct RejillaEditable {
    std::unique_ptr<QDialog> ventana;
    kov::bd::RejillaEnlazada* rejilla = nullptr;
};

// Nothing in it when the window or its grid cannot be opened editable.
inline RejillaEditable abrirEditable(Entorno& e, const QString& donde, const QString& tabla)
{
    RejillaEditable r;
    kov::estado().Configuracion.DatosSoloLectura = 0;
    const auto desmarcar = [](QDialog* v, const char* casilla) {
        if (auto* c = v->findChild<QCheckBox*>(QString::fromUtf8(casilla)); c && c->isChecked())
            clicEnBoton(c);
    };
    if (donde == QLatin1String("MostrarTabla")) {
        kov::NombreTablaMostrar = tabla;
        auto v = std::make_unique<kov::MostrarTabla>();
        v->show();
        e.dialogos().respuestas.enqueue(kov::ui::vbYes); // the warning of editable mode
        desmarcar(v.get(), "chkModoSoloLectura");
        r.rejilla = v->dbgTabla();
        r.ventana = std::move(v);
    } else if (donde == QLatin1String("Tablas")) {
        r.ventana = abrirVentana(donde);
        auto* lista = hijo<QListWidget>(r.ventana.get(), "ListaTablas");
        const auto items = lista->findItems(tabla, Qt::MatchFixedString);
        if (items.isEmpty())
            return {};
        const QPoint punto = lista->visualItemRect(items.first()).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        r.rejilla = hijo<kov::bd::RejillaEnlazada>(r.ventana.get(), "dbgTabla");
    } else if (donde == QLatin1String("MiniGes")) {
        r.ventana = abrirVentana(donde);
        auto* combo = hijo<QComboBox>(r.ventana.get(), "cbTabla");
        if (combo->currentText() != tabla) {
            combo->setCurrentIndex(combo->findText(tabla));
            emit combo->activated(combo->currentIndex());
        }
        desmarcar(r.ventana.get(), "chkSoloLectura");
        r.rejilla = hijo<kov::bd::RejillaEnlazada>(r.ventana.get(), "dbgTabla");
    } else {
        r.ventana = abrirVentana(donde);
        if (!r.ventana)
            return {};
        desmarcar(r.ventana.get(), "chkModoSoloLectura");
        const auto rejillas = r.ventana->findChildren<kov::bd::RejillaEnlazada*>();
        r.rejilla = rejillas.value(0);
    }
    QApplication::setActiveWindow(r.ventana.get());
    if (!QTest::qWaitForWindowActive(r.ventana.get()) || !r.rejilla || !r.rejilla->model()
        || !r.rejilla->permitirEditar())
        return {};
    e.dialogos().mensajes.clear();
    return r;
}

} // namespace kovtest
