/*
 * Writes numbered log entries into the table log of the main database. EnlazarLog prepares one
 * insert and keeps it, with the connection name, in a static binding. Each EscribirLog* call
 * checks its configuration flags and hands the entry to escribir, which numbers it from
 * estado().ContadorLog. At start-up, ComprobacionesLogInicio resumes the numbering from the last
 * stored entry and may run a purge through the caller's callbacks.
 */
#include "base/Log.h"

#include "base/Estado.h"
#include "base/BaseDatos.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <memory>

namespace kov {

namespace {

struct EnlaceLog {
    QString conexion;
    std::unique_ptr<QSqlQuery> insertar;
};

EnlaceLog& enlaceLog()
{
    static EnlaceLog e;
    return e;
}

void escribir(bool permitido, const char* tipo, const QString& mensaje)
{
    if (!permitido)
        return;
    auto& st = estado();
    st.ContadorLog += 1;
    auto& e = enlaceLog();
    if (!e.insertar)
        return; // not bound yet: the entry is lost, the number stays used
    const QDateTime ahora = QDateTime::currentDateTime();
    // The date has a day without a leading zero, a two-digit month and a four-digit year; the time
    // uses the 24-hour clock.
    const QString fecha = ahora.date().toString(QStringLiteral("d/MM/yyyy"));
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    QSqlQuery& q = *e.insertar;
    // CODREG takes the counter just after it was raised, so the first entry after a reset is 1.
    q.bindValue(0, st.ContadorLog);
    q.bindValue(1, QString::fromLatin1(tipo));
    q.bindValue(2, fecha);
    q.bindValue(3, hora);
    q.bindValue(4, mensaje);
    q.exec(); // a failure is silent by design
    q.finish();
}

// Any nonzero value switches a flag on.
bool activo(int16_t flag) { return flag != 0; }

QSqlDatabase dbLog()
{
    const auto& e = enlaceLog();
    if (e.conexion.isEmpty() || !QSqlDatabase::contains(e.conexion))
        return {};
    // Passing false returns the bound connection as it is without trying to open it; an unbound
    // log gives an invalid database, which callers see as not open.
    return QSqlDatabase::database(e.conexion, false);
}

} // namespace

void EscribirLogInformacion(const QString& mensaje)
{
    const auto& c = estado().Configuracion;
    // The start and end marks are written whenever logging is on, even with information entries
    // off, because the next start-up reads the last description to detect a missing end mark.
    escribir(activo(c.LogActivo)
                 && (activo(c.LogInfoActivo) || mensaje == kInicioKovalis || mensaje == kFinKovalis),
             "INFORMACION", mensaje);
}

void EscribirLogError(const QString& mensaje)
{
    const auto& c = estado().Configuracion;
    escribir(activo(c.LogActivo) && activo(c.LogErrorActivo), "ERROR", mensaje);
}

void EscribirLogSeguridad(const QString& mensaje)
{
    const auto& c = estado().Configuracion;
    escribir(activo(c.LogActivo) && activo(c.LogSeguridadActivo), "SEGURIDAD", mensaje);
}

void EscribirLogSistema(const QString& mensaje)
{
    const auto& c = estado().Configuracion;
    escribir(activo(c.LogActivo) && activo(c.LogSistemaActivo), "SISTEMA", mensaje);
}

bool EnlazarLog()
{
    // Unbinding first means a failed call leaves the log unbound rather than on an older
    // connection.
    DesenlazarLog();
    QSqlDatabase db = bd::principal();
    if (!db.isOpen() || !bd::nombreTabla(db, QStringLiteral("log")))
        return false;
    auto& e = enlaceLog();
    e.conexion = db.connectionName();
    e.insertar = std::make_unique<QSqlQuery>(db);
    if (!e.insertar->prepare(QStringLiteral(
            "INSERT INTO log (CODREG, TIPO, FECHA, HORA, DESCRIPCION) VALUES (?, ?, ?, ?, ?)"))) {
        e.insertar.reset();
        e.conexion.clear();
        return false;
    }
    return true;
}

void DesenlazarLog()
{
    auto& e = enlaceLog();
    e.insertar.reset();
    e.conexion.clear();
}

bool LogEnlazado() { return enlaceLog().insertar != nullptr; }

bool LogEscribible()
{
    QSqlDatabase db = dbLog();
    if (!db.isOpen())
        return false;
    // A write that changes nothing, undone at once: it fails when the
    // database (or its folder) cannot be written.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SAVEPOINT kovalis_prueba_escritura")))
        return false;
    // WHERE 0 matches no row, so only the right to write is tested.
    const bool escribible = q.exec(QStringLiteral("DELETE FROM log WHERE 0"));
    q.exec(QStringLiteral("ROLLBACK TO kovalis_prueba_escritura"));
    q.exec(QStringLiteral("RELEASE kovalis_prueba_escritura"));
    return escribible;
}

int32_t UltimoNumeroLog()
{
    QSqlDatabase db = dbLog();
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db);
    // The last entry is the one inserted last, not the one with the highest number; a non-numeric
    // CODREG gives 0.
    if (!q.exec(QStringLiteral("SELECT CODREG FROM log ORDER BY rowid DESC LIMIT 1")) || !q.next())
        return 0;
    bool ok = false;
    const qlonglong v = q.value(0).toLongLong(&ok);
    return ok ? static_cast<int32_t>(v) : 0;
}

bool UltimaDescripcionLog(QString& descripcion)
{
    QSqlDatabase db = dbLog();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT DESCRIPCION FROM log ORDER BY rowid DESC LIMIT 1")) || !q.next())
        return false;
    if (q.value(0).isNull())
        return false;
    descripcion = q.value(0).toString();
    return true;
}

bool BorrarTodoElLog()
{
    QSqlDatabase db = dbLog();
    // The purge still works when the log is unbound, by using the main database.
    if (!db.isOpen())
        db = bd::principal();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("DELETE FROM log"));
}

void ComprobacionesLogInicio(const std::function<void(const QString&)>& avisar,
                             const std::function<void()>& borrar)
{
    auto& st = estado();
    // The counter is set before the unexpected-close error is written, so that entry follows the
    // last stored number.
    st.ContadorLog = UltimoNumeroLog();
    QString ultima;
    if (UltimaDescripcionLog(ultima) && ultima != kFinKovalis)
        EscribirLogError(QStringLiteral("El ultimo cierre ha sido inesperado"));
    const int32_t maximo = st.Configuracion.LineasMaximasLog;
    // Zero means no limit. Example: a maximo of 1000 and a last number of 1001 give a warning and
    // then a call to borrar.
    if (maximo != 0 && st.ContadorLog > maximo) {
        if (avisar)
            avisar(QStringLiteral("Pulse Aceptar para comenzar borrado de log"));
        if (borrar)
            borrar();
    }
}

void ProcesoBorrarLogInicio(const std::function<void(const QString&)>& avisar)
{
    if (!BorrarTodoElLog()) {
        // Nothing was deleted: say so instead of announcing the purge.
        const QString texto = QStringLiteral("Principal(ProcesoBorrarLog): Error sin determinar.");
        if (avisar)
            avisar(texto);
        // chopped(1) drops the final full stop from the logged text.
        EscribirLogError(texto.chopped(1));
        return;
    }
    // The counter is reset first so that, with system logging on, the purge note becomes entry 1.
    estado().ContadorLog = 0;
    EscribirLogSistema(QStringLiteral("Log borrado."));
    if (avisar)
        avisar(QStringLiteral("Log borrado."));
}

} // namespace kov
