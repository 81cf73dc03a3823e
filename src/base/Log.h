#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// The event log: table `log` of kovalis.mdb, appended by four writers, one
// per entry type, each under its own switch and the master switch.
namespace kov {

void EscribirLogInformacion(const QString& mensaje);
void EscribirLogError(const QString& mensaje);
void EscribirLogSeguridad(const QString& mensaje);
void EscribirLogSistema(const QString& mensaje);

// Binds the log to the database in the application folder. Until it is
// bound, entries are dropped (the writers never fail towards the caller).
bool EnlazarLog();
void DesenlazarLog();
bool LogEnlazado();
// Whether entries can be written to the bound log (false for a read-only
// database or folder).
bool LogEscribible();

// CODREG of the last entry; 0 when the table is empty or cannot be read.
int32_t UltimoNumeroLog();
// DESCRIPCION of the last entry, or nothing (null) when empty.
bool UltimaDescripcionLog(QString& descripcion);

// Deletes every entry (true on success); ContadorLog is not touched.
bool BorrarTodoElLog();

// The start-up checks, run right after the log is bound: take the last entry
// number, report an unexpected close, and purge when the number passes the
// configured maximum. `avisar` shows the OK-only message before the purge;
// `borrar` is the purge itself.
void ComprobacionesLogInicio(const std::function<void(const QString&)>& avisar,
                             const std::function<void()>& borrar);

// The main window's purge at start-up: deletes the whole log, resets the
// counter, logs "Log borrado." and shows it (through `avisar`). When the
// delete fails nothing is reset and the failure is shown and logged instead.
void ProcesoBorrarLogInicio(const std::function<void(const QString&)>& avisar);

// Fixed texts of the log.
inline const QString kInicioKovalis = QStringLiteral("Se ha iniciado Kovalis");
inline const QString kFinKovalis = QStringLiteral("Se ha finalizado Kovalis");

} // namespace kov
