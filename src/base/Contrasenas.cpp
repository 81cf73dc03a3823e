/*
 * Turns a plain password into a salted PBKDF2-SHA256 text and checks typed passwords against such
 * a text or an old plain value. Proteger draws a fresh 16-byte salt on each call, so protecting
 * the same password twice gives two different texts. Coincide reads the iteration count and salt
 * back out of the stored text, so a text made with another count still verifies.
 */
#include "base/Contrasenas.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace kov::contrasenas {

namespace {

constexpr int kIteraciones = 20000;
constexpr int kLongitud = 32;
const QString kPrefijo = QStringLiteral("pbkdf2-sha256$");

QByteArray derivar(const QString& claro, const QByteArray& sal, int iteraciones)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, claro.toUtf8(), sal, iteraciones,
                                              kLongitud);
}

// The size difference is folded into diff, and the loop runs over the longer length with missing
// bytes read as 0. It never stops at the first differing byte.
bool igualesTiempoConstante(const QByteArray& a, const QByteArray& b)
{
    unsigned char diff = static_cast<unsigned char>(a.size() ^ b.size());
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const auto y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

} // namespace

QString Proteger(const QString& claro)
{
    QByteArray sal(16, '\0');
    for (auto& c : sal)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray clave = derivar(claro, sal, kIteraciones);
    return kPrefijo + QString::number(kIteraciones) + u'$' + QString::fromLatin1(sal.toBase64()) + u'$'
        + QString::fromLatin1(clave.toBase64());
}

bool EsProtegida(const QString& almacenada) { return almacenada.startsWith(kPrefijo); }

bool Coincide(const QString& almacenada, const QString& tecleada)
{
    if (!EsProtegida(almacenada))
        return igualesTiempoConstante(almacenada.toUtf8(), tecleada.toUtf8());
    const QStringList partes = almacenada.mid(kPrefijo.size()).split(u'$');
    if (partes.size() != 3)
        return false;
    bool ok = false;
    const int iteraciones = partes[0].toInt(&ok);
    // A count outside 1 to 10,000,000 is refused before any derivation, which bounds the work a
    // stored text can ask for.
    if (!ok || iteraciones <= 0 || iteraciones > 10000000)
        return false;
    const QByteArray sal = QByteArray::fromBase64(partes[1].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[2].toLatin1());
    return igualesTiempoConstante(derivar(tecleada, sal, iteraciones), esperado);
}

} // namespace kov::contrasenas
