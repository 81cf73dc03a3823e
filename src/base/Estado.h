#pragma once
#include "base/Configuracion.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace kov {

// The table the generic table viewer shows: the caller sets it right before
// it opens the window "MostrarTabla"; it keeps its value until the next
// caller sets it.
inline QString NombreTablaMostrar;

// One row of the link table: key, caption, description, address.
struct FilaUrl {
    QString Clave, Titulo, Detalle, Direccion;
};

// The state the shell owns and every window reads: the live configuration
// record and the module variables of the application.
struct EstadoAplicacion {
    RegistroConfiguracion Configuracion;
    bool ProgramaConfigurado = false;
    QString RutaAplicacion;    // folder of the program's files
    QString VersionAplicacion; // major.minor.revision
    bool ModoAvanzado = false;
    QString ComandoNavegador;
    QString ComandoCorreo;
    int32_t ContadorLog = 0;
    // DatosUrl: rows 0..162 of the link table; look-ups see rows 0..161.
    static constexpr int FilasDatosUrl = 163;
    std::vector<FilaUrl> DatosUrl = std::vector<FilaUrl>(FilasDatosUrl);
    // Current fuel prices, copied from the configuration at start-up.
    QString PrecioGasoilActual;
    QString PrecioGasolinaActual;
    bool AvisosMostrados = false;
    // Set by the start-up draw so the update window searches at once.
    bool BusquedaAutomatica = false;
    // Handed to the text editor by the window that opens it: whether a file
    // is to be loaded at opening, and which.
    bool FicheroEditorCargado = false;
    QString NombreFicheroEditor;
};

EstadoAplicacion& estado();

// Puts the state back as at program start (tests use it between cases).
void reiniciarEstado();

// The running version, from the build.
QString versionPrograma();

} // namespace kov
