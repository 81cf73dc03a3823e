#include "internet/core/ClienteSmtp.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace kov::internet {

namespace {

bool tieneSalto(const QString& t) { return t.contains(u'\r') || t.contains(u'\n'); }

// An address list for a header: the addresses joined by ", ".
QString listaCabecera(const QString& lista) { return DividirDirecciones(lista).join(QStringLiteral(", ")); }

// The longest line of text the mail rules allow, without its CR LF.
constexpr qsizetype kLineaMaxima = 998;

// The subject header. A subject of plain printable ASCII that fits its
// line goes as is; any other goes as encoded words (RFC 2047, UTF-8,
// base64), each holding whole characters and at most 42 bytes of text (68
// characters), one per folded line, so no header line is longer than 78.
QByteArray cabeceraAsunto(const QString& t)
{
    const QByteArray nombre = "Subject: ";
    bool ascii = true;
    for (const QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            ascii = false;
    if (ascii && nombre.size() + t.size() <= 78)
        return nombre + t.toLatin1() + "\r\n";
    constexpr qsizetype kBytesPorPalabra = 42;
    QList<QByteArray> palabras;
    QByteArray actual;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // One character: a surrogate pair stays together.
        const qsizetype largo = t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate() ? 2 : 1;
        const QByteArray c = t.mid(i, largo).toUtf8();
        i += largo - 1;
        if (actual.size() + c.size() > kBytesPorPalabra) {
            palabras << actual;
            actual.clear();
        }
        actual += c;
    }
    if (!actual.isEmpty() || palabras.isEmpty())
        palabras << actual;
    QByteArray out = nombre;
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        if (i > 0)
            out += "\r\n ";
        out += "=?UTF-8?B?" + palabras[i].toBase64() + "?=";
    }
    return out + "\r\n";
}

// A body in quoted-printable (RFC 2045): every line end kept as CR LF, no
// encoded line longer than 76 characters (soft breaks "=" in between),
// bytes outside printable ASCII, "=", blanks ending a line and a point
// starting one written as "=XX".
QByteArray citadoImprimible(const QByteArray& cuerpo)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    const QList<QByteArray> lineas = cuerpo.split('\n');
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        const QByteArray& linea = lineas[n];
        qsizetype columna = 0;
        for (qsizetype i = 0; i < linea.size(); ++i) {
            const auto b = static_cast<unsigned char>(linea[i]);
            const bool blanco = b == ' ' || b == '\t';
            const bool literal = (b >= 33 && b <= 126 && b != '=' && !(b == '.' && columna == 0)) ||
                                 (blanco && i + 1 < linea.size());
            QByteArray trozo;
            if (literal)
                trozo += char(b);
            else
                trozo += QByteArray("=") + hex[b >> 4] + hex[b & 0x0f];
            // Room for the soft break's "=" on the line.
            if (columna + trozo.size() > 75) {
                out += "=\r\n";
                columna = 0;
                if (b == '.')
                    trozo = "=2E";
            }
            out += trozo;
            columna += trozo.size();
        }
        if (n + 1 < lineas.size())
            out += "\r\n";
    }
    return out;
}

// The address of a "Name <a@b>" text, or the text itself.
QString direccion(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("<([^>]*)>"));
    const auto m = re.match(t);
    return (m.hasMatch() ? m.captured(1) : t).trimmed();
}

struct Lectura {
    QByteArray datos;
    qsizetype pos = 0;
};

size_t leer(char* buffer, size_t tam, size_t n, void* usuario)
{
    auto* l = static_cast<Lectura*>(usuario);
    const size_t max = tam * n;
    const size_t quedan = static_cast<size_t>(l->datos.size() - l->pos);
    const size_t c = std::min(max, quedan);
    std::memcpy(buffer, l->datos.constData() + l->pos, c);
    l->pos += static_cast<qsizetype>(c);
    return c;
}

// What the server said, line by line, seen through libcurl's trace.
struct Traza {
    ClienteSmtp* cliente = nullptr;
    std::function<void(const QString&)> linea;
};

int traza(CURL*, curl_infotype tipo, char* datos, size_t tam, void* usuario)
{
    if (tipo != CURLINFO_HEADER_IN)
        return 0;
    auto* t = static_cast<Traza*>(usuario);
    const QString texto = QString::fromUtf8(datos, static_cast<qsizetype>(tam));
    for (const QString& l : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        t->linea(l.trimmed());
    return 0;
}

} // namespace

QStringList DividirDirecciones(const QString& lista)
{
    QStringList out;
    for (const QString& p : lista.split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out;
}

QString ComprobarMensaje(const MensajeSmtp& m)
{
    for (const QString* campo : {&m.servidor, &m.usuario, &m.de, &m.para, &m.cc, &m.bcc, &m.asunto})
        if (tieneSalto(*campo))
            return QStringLiteral("ERROR: Los campos del mensaje no pueden contener saltos de linea.");
    if (m.servidor.trimmed().isEmpty())
        return QStringLiteral("ERROR: No ha introducido servidor SMTP");
    if (direccion(m.de).isEmpty())
        return QStringLiteral("ERROR: No ha introducido direccion origen.");
    if (DividirDirecciones(m.para).isEmpty() && DividirDirecciones(m.cc).isEmpty() &&
        DividirDirecciones(m.bcc).isEmpty())
        return QStringLiteral("ERROR: No ha introducido direccion destino.");
    return {};
}

QByteArray ComponerMensaje(const MensajeSmtp& m, const QDateTime& fecha)
{
    QByteArray out;
    out += "Date: " + fecha.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: " + m.de.trimmed().toUtf8() + "\r\n";
    if (!DividirDirecciones(m.para).isEmpty())
        out += "To: " + listaCabecera(m.para).toUtf8() + "\r\n";
    if (!DividirDirecciones(m.cc).isEmpty())
        out += "Cc: " + listaCabecera(m.cc).toUtf8() + "\r\n";
    out += cabeceraAsunto(m.asunto);
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    // Every line end of the body as CR LF. A body with a line longer than
    // the mail rules allow goes quoted-printable, which breaks it into
    // short lines that the reader joins again.
    QString texto = m.cuerpo;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QByteArray cuerpo = texto.toUtf8();
    bool largas = false;
    for (const QByteArray& linea : cuerpo.split('\n'))
        largas = largas || linea.size() > kLineaMaxima;
    out += largas ? "Content-Transfer-Encoding: quoted-printable\r\n" : "Content-Transfer-Encoding: 8bit\r\n";
    out += "\r\n";
    out += largas ? citadoImprimible(cuerpo) : QByteArray(cuerpo).replace("\n", "\r\n");
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

void ClienteSmtp::avisar(Evento e, const QString& estado, int numero, const QString& descripcion)
{
    estado_ = estado;
    if (aviso_)
        aviso_(e, estado, numero, descripcion);
}

bool ClienteSmtp::enviar(const MensajeSmtp& m)
{
    if (const QString error = ComprobarMensaje(m); !error.isEmpty()) {
        avisar(Evento::Error, error, 0, error);
        return false;
    }
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(iniciado ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!curl) {
        avisar(Evento::Error, QStringLiteral("Error iniciando el envio"), -1, QStringLiteral("Error iniciando el envio"));
        return false;
    }
    CURL* h = curl.get();
    QString servidor = m.servidor.trimmed();
    if (!servidor.contains(u':'))
        servidor += QStringLiteral(":25");
    const QByteArray url = "smtp://" + servidor.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(limite_));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // One connection per send: QUIT and its reply belong to this send.
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    const bool credenciales = !m.usuario.isEmpty();
    // Credentials only ever travel encrypted.
    curl_easy_setopt(h, CURLOPT_USE_SSL, credenciales ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    const QByteArray usuario = m.usuario.toUtf8();
    const QByteArray password = m.password.toUtf8();
    if (credenciales) {
        curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray certificados = certificados_.toLocal8Bit();
    if (!certificados_.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, certificados.constData());
    const QByteArray remitente = "<" + direccion(m.de).toUtf8() + ">";
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, remitente.constData());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> destinos(nullptr, curl_slist_free_all);
    QList<QByteArray> textos;
    for (const QString& lista : {m.para, m.cc, m.bcc})
        for (const QString& d : DividirDirecciones(lista))
            textos << "<" + direccion(d).toUtf8() + ">";
    curl_slist* l = nullptr;
    for (const QByteArray& t : textos)
        l = curl_slist_append(l, t.constData());
    destinos.reset(l);
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, l);

    Lectura lectura{ComponerMensaje(m, QDateTime::currentDateTime()), 0};
    curl_easy_setopt(h, CURLOPT_READFUNCTION, leer);
    curl_easy_setopt(h, CURLOPT_READDATA, &lectura);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);

    // The events follow the server's replies: its greeting (connected), the
    // reply to the end of the message (sent) and to QUIT (closed).
    bool conectado = false, datos = false, enviado = false;
    QString rechazo; // the server's first refusal (a 4xx or 5xx reply)
    Traza t;
    t.linea = [&](const QString& linea) {
        if (rechazo.isEmpty() && (linea.startsWith(u'4') || linea.startsWith(u'5')))
            rechazo = linea;
        if (!conectado && linea.startsWith(QLatin1String("220"))) {
            conectado = true;
            avisar(Evento::Conectado, linea);
        } else if (linea.startsWith(QLatin1String("354"))) {
            datos = true;
        } else if (datos && !enviado && linea.startsWith(QLatin1String("250"))) {
            enviado = true;
            avisar(Evento::Enviado, linea);
        } else if (linea.startsWith(QLatin1String("221"))) {
            avisar(Evento::Cerrado, linea);
        }
    };
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, traza);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &t);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    char errorTexto[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorTexto);

    const CURLcode rc = curl_easy_perform(h);
    if (rc == CURLE_OK && enviado)
        return true;
    long codigo = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &codigo);
    QString descripcion = QString::fromUtf8(errorTexto[0] ? errorTexto : curl_easy_strerror(rc));
    if (!rechazo.isEmpty()) {
        descripcion = rechazo;
        codigo = rechazo.left(3).toInt();
    }
    // Nothing said about the password, whatever the library reported.
    if (!m.password.isEmpty())
        descripcion.replace(m.password, QStringLiteral("***"));
    avisar(Evento::Error, descripcion, codigo > 0 ? int(codigo) : int(rc), descripcion);
    return false;
}

} // namespace kov::internet
