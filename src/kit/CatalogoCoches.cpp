/*
 * Opens the car-model catalogue, or, when the database file is missing, the ErrorBD dialog, and
 * then the catalogue on a database the user locates there. ErrorBD writes the typed path and a
 * flag into BaseDatosLocalizada and RutaBaseDatosLocalizada. MostrarDatosCoches reads them after
 * the dialog's opening returns, resets the flag and checks the file. While it opens the catalogue
 * on the located file, it holds that path in a private static that BaseDatosCatalogo reports. Both
 * windows are registered by name, the opener as "MostrarDatosCoches".
 */
#include "kit/CatalogoCoches.h"

#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kov {

namespace {

// An empty path means no located database is in use, and BaseDatosCatalogo falls back to the
// default.
QString& baseDatosCatalogo()
{
    static QString ruta;
    return ruta;
}

// A located file is used only when it is a database that holds the catalogue.
bool esBaseDatosCatalogo(const QString& ruta)
{
    if (!bd::esBaseDatos(ruta))
        return false;
    const QSqlDatabase db = bd::conexion(ruta);
    return db.isOpen() && bd::nombreTabla(db, QStringLiteral("DatosCoches")).has_value();
}

} // namespace

bool ExisteBaseDatos() { return QFileInfo(bd::rutaPorDefecto()).isFile(); }

QString BaseDatosCatalogo()
{
    // Returns the located path only between its assignment and clearing in MostrarDatosCoches,
    // that is, while the second catalogue opens.
    return baseDatosCatalogo().isEmpty() ? bd::rutaPorDefecto() : baseDatosCatalogo();
}

void MostrarDatosCoches(QWidget* padre)
{
    if (ExisteBaseDatos())
        ui::RegistroVentanas::abrir(QStringLiteral("DatosCoches"), padre);
    else
        ui::RegistroVentanas::abrir(QStringLiteral("ErrorBD"), padre);

    // The flag is set only by ErrorBD::cmdAceptar_Click, so a run that opened the catalogue
    // directly stops here unless an earlier dialog left it set.
    if (!BaseDatosLocalizada)
        return;
    // The location is used once; a later call tests the folder again.
    BaseDatosLocalizada = false;
    // A relative typed path is resolved against the current folder before the file is checked.
    const QString ruta = QFileInfo(RutaBaseDatosLocalizada).absoluteFilePath();
    if (RutaBaseDatosLocalizada.isEmpty() || !esBaseDatosCatalogo(ruta)) {
        ui::Mensaje(QStringLiteral("ERROR: El fichero indicado no es una base de datos de Kovalis."),
                    ui::Botones::Aceptar, {}, ui::Icono::Critico, padre);
        return;
    }
    // The path is set just for this opening, since the catalogue reads BaseDatosCatalogo as it
    // loads, and it is cleared again right after.
    baseDatosCatalogo() = ruta;
    ui::RegistroVentanas::abrir(QStringLiteral("DatosCoches"), padre);
    baseDatosCatalogo().clear();
}

ErrorBD::ErrorBD(QWidget* parent) : ui::DialogoCentrado(parent)
{
    setObjectName(QStringLiteral("ErrorBD"));
    setWindowTitle(QStringLiteral("Error en base de datos"));
    setWindowModality(Qt::ApplicationModal);

    const auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nombre));
        return l;
    };
    auto* label1 = etiqueta("Label1", QStringLiteral("ERROR: Base de datos no encontrada."));
    auto* label2 = etiqueta("Label2", QStringLiteral("Introduzca la ruta de la base de datos o pulse  \"Examinar\""));
    auto* label3 = etiqueta("Label3", QStringLiteral("si desea buscarla."));
    txtFichero_ = new QLineEdit(this);
    txtFichero_->setObjectName(QStringLiteral("txtFichero"));
    txtFichero_->setAccessibleName(QStringLiteral("Ruta de la base de datos"));
    txtFichero_->setToolTip(QStringLiteral("Ruta de la base de datos"));
    label2->setBuddy(txtFichero_);
    auto* cmdExaminar = new QPushButton(QStringLiteral("Examinar"), this);
    cmdExaminar->setObjectName(QStringLiteral("cmdExaminar"));
    cmdExaminar->setAutoDefault(false);
    auto* label4 = etiqueta("Label4", QStringLiteral("Pulse \"Aceptar\" para salir."));
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(label1, 0, 0, 1, 2);
    g->addWidget(label2, 1, 0, 1, 2);
    g->addWidget(label3, 2, 0, 1, 2);
    g->addWidget(txtFichero_, 3, 0);
    g->addWidget(cmdExaminar, 3, 1);
    g->addWidget(label4, 4, 0);
    g->addWidget(cmdAceptar, 4, 1);
    // The size is fixed at least 312 by 133; for example a hint of 280 by 150 gives 312 by 150.
    setFixedSize(sizeHint().expandedTo(QSize(312, 133)));

    connect(cmdExaminar, &QPushButton::clicked, this, &ErrorBD::cmdExaminar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &ErrorBD::cmdAceptar_Click);
}

void ErrorBD::cmdExaminar_Click()
{
    ui::PeticionFichero p;
    p.filtro = QStringLiteral("Bases de datos access|*.mdb");
    const QString elegido = ui::AbrirFichero(p, this);
    if (!elegido.isEmpty()) // a cancelled dialog keeps what was typed
        txtFichero_->setText(QDir::toNativeSeparators(elegido));
}

void ErrorBD::cmdAceptar_Click()
{
    const QString texto = txtFichero_->text();
    // The flag depends on the text ending exactly in "kovalis.mdb": "C:\datos\kovalis.mdb" sets
    // it, while "KOVALIS.MDB" does not. The file itself is checked later in MostrarDatosCoches.
    BaseDatosLocalizada = texto.endsWith(QLatin1String("kovalis.mdb"), Qt::CaseSensitive);
    RutaBaseDatosLocalizada = texto;
    accept();
}

namespace {

// The opener is a procedure, not a window; callers that open windows by
// name reach it as "MostrarDatosCoches": it runs the opening sequence and
// shows nothing of its own.
class AbridorCatalogo : public QDialog {
public:
    explicit AbridorCatalogo(QWidget* parent) : QDialog(parent)
    {
        // The property is set before the sequence runs, and it marks this empty dialog as one not
        // to be shown.
        setProperty("kovNoMostrar", true);
        MostrarDatosCoches(parent);
    }
};

} // namespace

} // namespace kov

// These register each class under its window name and title, so that RegistroVentanas::abrir can
// build it by that name.
KOV_REGISTRAR_VENTANA(kov::ErrorBD, "ErrorBD", "Error en base de datos");
KOV_REGISTRAR_VENTANA(kov::AbridorCatalogo, "MostrarDatosCoches", "Base de datos de coches");
