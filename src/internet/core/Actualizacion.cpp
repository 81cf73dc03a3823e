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
    if (!texto.left(4).toUpper().startsWith(QLatin1String("VER:")))
        return v;
    const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    v.version = lineas.first().mid(4).trimmed();
    static const QRegularExpression digest(QStringLiteral("^SHA256:\\s*([0-9A-Fa-f]{64})\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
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
    return !version.isEmpty() && version[0] >= u'1' && version[0] <= u'9';
}

int CompararVersiones(const QString& a, const QString& b)
{
    const QStringList pa = a.split(u'.');
    const QStringList pb = b.split(u'.');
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

void Descarga::setRuta(int tipoConexion, const QString& host, int puerto)
{
    if (tipoConexion < 0 || tipoConexion > 2)
        return;
    tipo_ = tipoConexion;
    host_ = host;
    puerto_ = puerto;
}

bool Descarga::obtener(const QUrl& url, QByteArray* datos, QString* error)
{
    seguro_ = false;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        if (error)
            *error = QStringLiteral("Dirección no válida: ") + url.toString();
        return false;
    }
    QNetworkAccessManager red;
    switch (tipo_) {
    case 1: red.setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); break;
    case 2: red.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host_, quint16(puerto_))); break;
    default: red.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy)); break;
    }
    QNetworkRequest peticion(url);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> r(red.get(peticion));
    QEventLoop bucle;
    QTimer reloj;
    reloj.setSingleShot(true);
    bool agotado = false;
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        agotado = true;
        r->abort();
    });
    QObject::connect(r.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    reloj.start(limiteMs_);
    if (!r->isFinished())
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (agotado || r->error() != QNetworkReply::NoError || estado != 200) {
        if (error)
            *error = agotado ? QStringLiteral("Tiempo de espera agotado") : r->errorString();
        return false;
    }
    seguro_ = r->url().scheme() == QLatin1String("https");
    if (datos)
        *datos = r->readAll();
    return true;
}

namespace {
QString& programaInstalado()
{
    static QString ruta;
    return ruta;
}
} // namespace

QString ProgramaInstalado()
{
    return programaInstalado().isEmpty() ? QCoreApplication::applicationFilePath() : programaInstalado();
}

void EstablecerProgramaInstalado(const QString& ruta) { programaInstalado() = ruta; }

bool PaqueteVerificado(const QByteArray& paquete, const QByteArray& sha256, bool seguro)
{
    return seguro && sha256.size() == 32 &&
           QCryptographicHash::hash(paquete, QCryptographicHash::Sha256) == sha256;
}

bool InstalarPrograma(const QByteArray& paquete, const QString& destino, QString* error)
{
    // QSaveFile writes a temporary file beside the target and renames it
    // over the target only when the whole content is written.
    QSaveFile f(destino);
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
