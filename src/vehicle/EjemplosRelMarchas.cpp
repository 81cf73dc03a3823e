// The example picker of the gear-ratio calculator: twenty cars, at most two
// ticked; "Aceptar" puts the lower-numbered one into car 1 and the other
// into car 2.
#include "kit/VentanaCalculo.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "vehicle/RelacionesMarchas.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::vehiculo {

namespace {

// A modal, fixed-size picker with one check box per example car; chkCoche_ is indexed by example
// number minus one and is filled in the constructor before any click can arrive.
class EjemplosRelMarchas : public QDialog {
public:
    explicit EjemplosRelMarchas(QWidget* padre) : QDialog(padre)
    {
        setObjectName(QStringLiteral("EjemplosRelMarchas"));
        setWindowTitle(QStringLiteral("Ejemplos de Relaciones de Marchas"));
        setAccessibleName(windowTitle());
        setModal(true);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);

        auto* capa = new QVBoxLayout(this);
        auto* rejilla = new QGridLayout;
        // The two columns of ten, top to bottom, as example numbers.
        static const int columnas[2][10] = {{9, 1, 7, 8, 10, 11, 12, 2, 3, 13},
                                            {14, 15, 4, 16, 5, 17, 6, 18, 19, 20}};
        // The two columns hold each number from 1 to 20 exactly once, so each slot of chkCoche_
        // gets one box; at() throws if the examples list is shorter than that.
        const auto& ejemplos = EjemplosMarchas();
        for (int c = 0; c < 2; ++c) {
            for (int f = 0; f < 10; ++f) {
                const int n = columnas[c][f];
                auto* chk = new QCheckBox(ejemplos.at(n - 1).casilla, this);
                chk->setObjectName(QStringLiteral("chkCoche_%1").arg(n));
                // n is captured by value so each box reports its own example number.
                connect(chk, &QCheckBox::clicked, this, [this, n] { chkCoche_Click(n); });
                chkCoche_[n - 1] = chk;
                // Row f, column c: example 9 goes top left and example 14 top right.
                rejilla->addWidget(chk, f, c);
            }
        }
        capa->addLayout(rejilla);
        QPushButton* cancelar = ui::boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
        QPushButton* aceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
        connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
        connect(aceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
        ui::pieDeVentana(this, capa, {cancelar, aceptar});
        // SetFixedSize keeps the dialog at its layout's size hint, matching the fixed-size window
        // hint.
        capa->setSizeConstraint(QLayout::SetFixedSize);
    }

    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // Centred after the base showEvent so the dialog's size is already settled.
        ui::centrarEnPantalla(this);
    }

private:
    // Lets the box change, then unticks it again when three are ticked.
    void chkCoche_Click(int n)
    {
        // The clicked signal comes only from the user, after the box has toggled, so the count
        // includes the new tick, and the setChecked below does not run this again; unticking only
        // lowers the count.
        int marcados = 0;
        for (QCheckBox* c : chkCoche_)
            marcados += c->isChecked();
        if (marcados > kMaximoMarcados)
            chkCoche_[n - 1]->setChecked(false);
    }

    void cmdAceptar_Click()
    {
        // With no calculator among the parents nothing is written, but the dialog is still
        // accepted.
        if (calculos::VentanaCalculo* v = Calculadora(parentWidget())) {
            int coche = 1;
            // Ascending order puts the lowest-numbered ticked example into car 1; with one tick
            // only car 1 is written, which the ConfigurarEjemplo command cleared beforehand.
            for (int n = 1; n <= static_cast<int>(chkCoche_.size()) && coche <= 2; ++n) {
                if (chkCoche_[n - 1]->isChecked())
                    EscribirEntradas(*v, coche++, CocheDeEjemplo(n));
            }
        }
        accept();
    }

    // Null until the constructor fills every slot.
    std::array<QCheckBox*, 20> chkCoche_{};
};

} // namespace

} // namespace kov::vehiculo

// The same name the ConfigurarEjemplo command opens.
KOV_REGISTRAR_VENTANA(kov::vehiculo::EjemplosRelMarchas, "EjemplosRelMarchas", "Ejemplos de Relaciones de Marchas");
