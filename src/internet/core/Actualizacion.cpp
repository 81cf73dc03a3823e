/*
 * The update exchange: reading the published version file, comparing versions, checking the update
 * address, fetching over https with Descarga, checking a package against its digest, and writing
 * the new program in place. Descarga::obtener refuses any address or redirection off https or off
 * the host asked, and records this in rechazada(); seguro() is true only after a complete,
 * same-site 200 reply. PaqueteVerificado takes the digest from LeerFicheroVersion and seguro()
 * from the fetch that read the package. InstalarPrograma writes to the path that ProgramaInstalado
 * gives, unless another is set.
 */
#include "internet/core/Actualizacion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace kov::internet {

VersionPublicada LeerFicheroVersion(const QByteArray& respuesta)
{
    VersionPublicada v{QStringLiteral("ERROR"), {}};
    const QString texto = QString::fromUtf8(respuesta);
    // The prefix test ignores letter case, so "ver:2.51" is accepted. An empty or other reply
    // returns "ERROR" with an empty digest.
    if (!texto.left(4).toUpper().startsWith(QLatin1String("VER:")))
        return v;
    // Any of CR LF, CR or LF ends a line. The version is the first line after its four prefix
    // characters, trimmed: "VER: 2.51\r\nSHA256: ..." gives "2.51".
    const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    v.version = lineas.first().mid(4).trimmed();
    static const QRegularExpression digest(QStringLiteral("^SHA256:\\s*([0-9A-Fa-f]{64})\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The first valid digest line after the version line wins, as 32 raw bytes. A line without
    // exactly 64 hex digits is skipped, so the digest may stay empty.
    for (const QString& l : lineas.mid(1)) {
        const auto m = digest.match(l);
        if (m.hasMatch()) {
            v.sha256 = QByteArray::fromHex(m.captured(1).toLatin1());
            break;
        }
    }
    return v;
}

bool VersionMostrable(const QString& version)
{
    // "ERROR", an empty text or a version such as "0.9" is not shown.
    return !version.isEmpty() && version[0] >= u'1' && version[0] <= u'9';
}

int CompararVersiones(const QString& a, const QString& b)
{
    const QStringList pa = a.split(u'.');
    const QStringList pb = b.split(u'.');
    // The loop runs to the longer list, and a missing component reads as 0. "2.50.100" against
    // "2.50.64": 2 = 2, 50 = 50, 100 > 64, giving 1. "2.51" against "2.51.0" ends at 0. A
    // component with no leading digits, such as "b", also reads as 0.
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // A component is its leading digits ("64" of "64b"); a missing one is 0.
        const auto numero = [](const QStringList& p, qsizetype i) {
            static const QRegularExpression digitos(QStringLiteral("^\\d+"));
            const auto m = digitos.match(p.value(i));
            return m.hasMatch() ? m.captured(0).toULongLong() : 0ULL;
        };
        const auto x = numero(pa, i), y = numero(pb, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString ComprobarDireccionActualizacion(const QString& base)
{
    const QUrl url(base.trimmed());
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return {};
    return QStringLiteral("ERROR: La URL de actualización debe empezar por https://. Por seguridad no se buscan "
                          "ni se descargan actualizaciones por otra vía.");
}

namespace {

// The same site: https, the same host and the same port.
bool mismoSitio(const QUrl& a, const QUrl& b)
{
    return a.scheme() == QLatin1String("https") && b.scheme() == QLatin1String("https") &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

QString textoRedireccion(const QUrl& destino)
{
    return QStringLiteral("ERROR: El servidor de actualizaciones redirige fuera de https o a otro servidor (%1). "
                          "Por seguridad no se sigue.")
        .arg(destino.toString());
}

} // namespace

void Descarga::setRuta(int tipoConexion, const QString& host, int puerto)
{
    // A value out of range leaves the previous route, host and port untouched.
    if (tipoConexion < 0 || tipoConexion > 2)
        return;
    tipo_ = tipoConexion;
    host_ = host;
    puerto_ = puerto;
}

bool Descarga::obtener(const QUrl& url, QByteArray* datos, QString* error)
{
    // Both flags are reset first, so they describe only this call.
    seguro_ = false;
    rechazada_ = false;
    if (const QString rechazo = ComprobarDireccionActualizacion(url.toString()); !rechazo.isEmpty()) {
        rechazada_ = true;
        if (error)
            *error = rechazo;
        return false;
    }
    // A manager for this call only. The reply, declared after it, is destroyed first, before the
    // manager that made it.
    QNetworkAccessManager red;
    switch (tipo_) {
    case 1: red.setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); break;
    // The configured port is narrowed to 16 bits for the proxy.
    case 2: red.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host_, quint16(puerto_))); break;
    default: red.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy)); break;
    }
    QNetworkRequest peticion(url);
    // Each redirection is looked at before it is followed.
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    peticion.setMaximumRedirectsAllowed(10);
    std::unique_ptr<QNetworkReply> r(red.get(peticion));
    QEventLoop bucle;
    QTimer reloj;
    reloj.setSingleShot(true);
    bool agotado = false;
    QString redireccionRechazada;
    // A time-out aborts the reply; the abort makes it finish, and that ends the wait loop.
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        agotado = true;
        r->abort();
    });
    QObject::connect(r.get(), &QNetworkReply::redirected, &bucle, [&](const QUrl& destino) {
        // A redirection target may be relative. It is resolved against the reply's current
        // address, so each hop is judged from where it actually is.
        const QUrl absoluto = r->url().resolved(destino);
        if (mismoSitio(url, absoluto)) {
            // Under the user-verified redirect policy, a redirection is followed only once
            // redirectAllowed is emitted. Aborting instead ends the reply.
            emit r->redirectAllowed();
        } else {
            redireccionRechazada = textoRedireccion(absoluto);
            r->abort();
        }
    });
    QObject::connect(r.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    reloj.start(limiteMs_);
    // A reply that already finished would never emit finished again, and the loop would then wait
    // until the time-out.
    if (!r->isFinished())
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Tested before the error state: the abort also sets a network error, and the refusal reason
    // is the more useful message.
    if (!redireccionRechazada.isEmpty()) {
        rechazada_ = true;
        if (error)
            *error = redireccionRechazada;
        return false;
    }
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only status 200 succeeds; a 404 with a body still fails. A time-out gets its own text, and
    // any other failure gets Qt's error string.
    if (agotado || r->error() != QNetworkReply::NoError || estado != 200) {
        if (error)
            *error = agotado ? QStringLiteral("Tiempo de espera agotado") : r->errorString();
        return false;
    }
    // What was read must have come from the site asked, over https.
    if (!mismoSitio(url, r->url())) {
        rechazada_ = true;
        if (error)
            *error = textoRedireccion(r->url());
        return false;
    }
    // Set only on full success, just before the body is handed over.
    seguro_ = true;
    if (datos)
        *datos = r->readAll();
    return true;
}

namespace {
// A function-local static, built on first use; empty means no path has been set.
QString& programaInstalado()
{
    static QString ruta;
    return ruta;
}
} // namespace

QString ProgramaInstalado()
{
    // With no path set, the running executable's own path is used.
    return programaInstalado().isEmpty() ? QCoreApplication::applicationFilePath() : programaInstalado();
}

void EstablecerProgramaInstalado(const QString& ruta) { programaInstalado() = ruta; }

bool PaqueteVerificado(const QByteArray& paquete, const QByteArray& sha256, bool seguro)
{
    // All three must hold: the fetch was same-site https, a 32-byte digest was published, and the
    // package's SHA-256 equals it. A version file with no digest line therefore never verifies.
    return seguro && sha256.size() == 32 &&
           QCryptographicHash::hash(paquete, QCryptographicHash::Sha256) == sha256;
}

bool InstalarPrograma(const QByteArray& paquete, const QString& destino, QString* error)
{
    // QSaveFile writes a temporary file beside the target and renames it
    // over the target only when the whole content is written.
    QSaveFile f(destino);
    // With no direct-write fallback, a failure to create the temporary file fails the install
    // instead of writing over the target in place.
    f.setDirectWriteFallback(false);
    const auto fallo = [&](const QString& motivo) {
        if (error)
            *error = motivo;
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return fallo(f.errorString());
    if (f.write(paquete) != paquete.size())
        return fallo(f.errorString());
    // A failed commit leaves the target as it was; no further cancel is needed here.
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The new file is a program (the replaced one's permissions are kept
    // by the save; execution is made sure here).
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::ReadOwner | QFile::WriteOwner |
                                       QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return true;
}

} // namespace kov::internet
