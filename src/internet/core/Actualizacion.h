#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

// The update exchange with the update site: the version file
// "vkovalis.txt" ("VER:" and the published version on its first line; an
// extra line "SHA256:" and the package's digest in hexadecimal), the
// package "kovact.zip" (the new program file itself), and installing it in
// place of the running program.
namespace kov::internet {

struct VersionPublicada {
    QString version;  // the published version, or "ERROR"
    QByteArray sha256; // the package's digest (raw bytes), empty when not published
};

// Reads a version file: "VER:" (any case) starts it; the version runs to
// the first line break, blanks trimmed. Anything else reads as "ERROR".
VersionPublicada LeerFicheroVersion(const QByteArray& respuesta);

// A version the window may show: one that begins with a digit from 1 to 9.
bool VersionMostrable(const QString& version);

// Compares two versions number by number (2.50.100 is newer than 2.50.64,
// 2.51 equals 2.51.0): negative, 0 or positive.
int CompararVersiones(const QString& a, const QString& b);

// Empty when `base` (the configured update address) may be used: an https
// address with a host. Otherwise the message that refuses it.
QString ComprobarDireccionActualizacion(const QString& base);

// Fetching the update files over the network, with the configured route.
// Only https is fetched, and a redirection is followed only when it stays
// on https and on the host that was asked: anything else is refused
// (`rechazada()`), with the reason in the error text.
class Descarga {
public:
    // TipoConexion: 0 the system's settings, 1 direct, 2 the named proxy
    // (`host`:`puerto`); any other value leaves the route as it was.
    void setRuta(int tipoConexion, const QString& host, int puerto);
    // Longest wait for one fetch.
    void setLimiteMs(int ms) { limiteMs_ = ms; }

    // The whole reply body of `url`; false on any failure (no connection, a
    // reply other than 200, a time-out, a refused address or redirection),
    // with `error` saying why.
    bool obtener(const QUrl& url, QByteArray* datos, QString* error);
    // Whether the last reply came over https from the host asked (after any
    // redirection).
    bool seguro() const { return seguro_; }
    // Whether the last fetch was refused for safety: an address that is not
    // https, or a redirection off https or to another host.
    bool rechazada() const { return rechazada_; }

private:
    int tipo_ = 0;
    QString host_;
    int puerto_ = 0;
    int limiteMs_ = 30000;
    bool seguro_ = false;
    bool rechazada_ = false;
};

// The program file that an update replaces: the running program, unless
// another was set (tests).
QString ProgramaInstalado();
void EstablecerProgramaInstalado(const QString& ruta);

// Whether the package may be installed: fetched over https and its SHA-256
// digest equal to the published one.
bool PaqueteVerificado(const QByteArray& paquete, const QByteArray& sha256, bool seguro);

// Puts `paquete` in place of `destino`: written whole to a temporary file
// beside it, made executable, then renamed over it in one step. On any
// failure `destino` is left as it was and `error` says why.
bool InstalarPrograma(const QByteArray& paquete, const QString& destino, QString* error);

} // namespace kov::internet
