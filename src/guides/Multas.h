#pragma once
#include "kit/DialogoCentrado.h"
#include "guides/FormularioGuia.h"
#include "guides/core/Asesores.h"

#include <QDate>
#include <functional>

class QLineEdit;

namespace kov::guias {

// The fines adviser: a guide over the road adviser or the model appeals,
// whose pane can be stored back, wrapped into an appeal letter, saved and
// printed.
class Multas : public FormularioGuia {
    Q_OBJECT
public:
    explicit Multas(QWidget* padre = nullptr);

    bool modoRecursos() const { return recursos_; }
    bool introducidaCabecera() const { return introducidaCabecera_; }
    QString contenido() const;

    void CargarAsesorCarretera();
    void CargarAsesorRecursos();
    void EditarCabecera();
    void Componer();
    void GuardarModificaciones();

    // Today's date for the letter (tests fix it).
    static void setReloj(std::function<QDate()> reloj);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cambiarModo(bool recursos);

    bool recursos_ = false;
    bool introducidaCabecera_ = false;
    bool compuesto_ = false;
};

// The appeal-letter header: every box filled, then handed to the adviser.
class MultasCab : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit MultasCab(QWidget* padre = nullptr);
    QLineEdit* caja(int campo) const { return cajas_.at(campo); }
    void cmdAceptar_Click();
    void cmdEjemplo_Click();

private:
    QList<QLineEdit*> cajas_;
};

QString DireccionWebMultas();

} // namespace kov::guias
