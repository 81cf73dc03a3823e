#pragma once
#include "calculators/core/EditorTexto.h"
#include "kit/VentanaComandos.h"

#include <memory>

class QPlainTextEdit;
class QStatusBar;

namespace kov::informe {
class ServicioExportacion;
}

namespace kov::calculadoras {

// A plain-text editor for one document; its current file
// (FicheroEditorCargado, NombreFicheroEditor) outlives the window.
class Editor : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit Editor(QWidget* padre = nullptr);
    ~Editor() override;

    void accion_nuevo();
    void accion_abrir();
    void accion_guardar();
    void accion_guardar_como();
    void accion_imprimir();
    void accion_ayuda();
    void accion_salir();
    void configurar_impresora();

    // Reads the file into the document; false after its failure message.
    bool leer_fichero(const QString& nombreFichero);
    // Writes the document to the file; false when it was not written.
    bool guardar_fichero(const QString& nombreFichero);

    QPlainTextEdit* texto() const { return Text1_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Form_Load();
    void ponerTitulo();
    // Asks before unsaved text is thrown away; true to go on.
    bool descartarCambios();
    // The save dialog; the chosen name or empty.
    QString pedirNombreGuardar();
    void hacerActual(const QString& ruta);
    void elegirColor();
    void elegirFuente();

    QPlainTextEdit* Text1_;
    QStatusBar* StatusBar1_;
    QString finDeLinea_ = QStringLiteral("\r\n");
    QString ultimoNombre_;
    bool salidaConfirmada_ = false;
    std::unique_ptr<informe::ServicioExportacion> impresion_;
};

} // namespace kov::calculadoras
