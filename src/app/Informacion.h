#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace kov::app {

// One line of an information window. `correo` and `colaboracion` add the
// columns of a row of people: an e-mail address and a "?" button that shows
// the contribution.
struct LineaInformacion {
    QString texto;
    QString nombre;        // objectName when the line has a name of its own
    QString tooltip;
    QString correo;        // second column (people rows)
    QString colaboracion;  // message of the "?" button (collaborator rows)
    bool destacada = false; // written in dark red
    bool negrita = false;   // a heading
    bool separador = false; // a horizontal line closing a block
};

// The fixed content of one information window.
struct DatosInformacion {
    QString nombre;   // registry and window name
    QString titulo;   // caption
    QString logEntrada;
    QString logSalida; // empty: "Aceptar" logs nothing
    QList<LineaInformacion> lineas;
    bool minimizar = false;  // has a minimise button
    bool bordeFijo = false;  // fixed single border
};

// The seven windows, in the order of the Ayuda lines that open them.
const QList<DatosInformacion>& VentanasInformacion();
// One window's content by name; nullptr for an unknown name.
const DatosInformacion* DatosVentanaInformacion(const QString& nombre);

// Support address shown in the support window.
QString CorreoSoporte();

// A fixed information window: its lines, one "Aceptar" button, an entry in
// the log when it opens and (all but the support window) when "Aceptar"
// closes it. Closing it with the close box logs nothing.
class Informacion : public QDialog {
    Q_OBJECT
public:
    Informacion(const DatosInformacion& datos, QWidget* padre = nullptr);

    const DatosInformacion& datos() const { return datos_; }
    // The texts on show, top to bottom (people rows: name, then address).
    QStringList textos() const;
    // The "?" button of collaborator row `indice` (1 to 11); other indexes show nothing.
    void cmdColaboracion_Click(int indice);

private:
    void Form_Load();
    void cmdAceptar_Click();

    const DatosInformacion& datos_;
    QList<QLabel*> etiquetas_;
    QLabel* lblEmail = nullptr;
    QPushButton* cmdAceptar = nullptr;
};

// The registered windows: one class per name over the same dialog.
template <int N>
class VentanaInformacion : public Informacion {
public:
    explicit VentanaInformacion(QWidget* padre = nullptr)
        : Informacion(VentanasInformacion().at(N), padre)
    {
    }
};

} // namespace kov::app
