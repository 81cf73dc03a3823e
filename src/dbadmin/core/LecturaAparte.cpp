#include "dbadmin/core/LecturaAparte.h"

#include "base/BaseDatos.h"
#include "dbadmin/core/LecturaProtegida.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kov::bdadmin {

namespace {

constexpr char kNombreAyudante[] = "kovalis-lectura";
// How long past the time limit the program waits for the helper to say
// that its own clock stopped the statement (with the rows read until then)
// before it kills it.
constexpr qint64 kMsGraciaAyudante = 250;
// The address space the helper may take past what it holds once loaded,
// besides the engine's memory: the row on its way and the engine's own
// bookkeeping past its heap limit.
constexpr qint64 kMargenMemoriaAyudante = 192 * 1024 * 1024;
// The longest frame: a row may take the whole result budget.
constexpr quint32 kTramaMaxima = quint32(kBytesMaximosLectura + 1024 * 1024);

// ------------------------------------------------------------- the frames

void ponerU32(QByteArray& b, quint32 v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); }
void ponerI64(QByteArray& b, qint64 v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); }
void ponerTexto(QByteArray& b, const QString& t)
{
    ponerU32(b, quint32(t.size()));
    b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
}
void ponerBytes(QByteArray& b, const QByteArray& v)
{
    ponerU32(b, quint32(v.size()));
    b.append(v);
}

// A frame's body, read field by field; any field past the body's end, or a
// count past what it may hold, makes it unreadable.
class Cuerpo {
public:
    Cuerpo(const char* p, qsizetype n) : p_(p), fin_(p + n) {}
    bool bien() const { return bien_; }
    bool acabado() const { return bien_ && p_ == fin_; }

    template <typename T>
    T numero()
    {
        T v{};
        if (!tomar(sizeof v))
            return v;
        std::memcpy(&v, p_ - sizeof v, sizeof v);
        return v;
    }
    quint8 byte() { return numero<quint8>(); }
    QString texto(quint32 maximo)
    {
        const quint32 n = numero<quint32>();
        if (n > maximo || !tomar(qsizetype(n) * 2))
            return fallar(), QString();
        QString t(qsizetype(n), Qt::Uninitialized);
        std::memcpy(t.data(), p_ - qsizetype(n) * 2, size_t(n) * 2);
        return t;
    }
    QByteArray bytes(quint32 maximo)
    {
        const quint32 n = numero<quint32>();
        if (n > maximo || !tomar(n))
            return fallar(), QByteArray();
        return QByteArray(p_ - n, n);
    }
    void fallar() { bien_ = false; }

private:
    bool tomar(qsizetype n)
    {
        if (!bien_ || n > fin_ - p_)
            return bien_ = false;
        p_ += n;
        return true;
    }
    const char* p_;
    const char* fin_;
    bool bien_ = true;
};

// The helper's end of the pipe: each frame goes out whole.
class Salida {
public:
    explicit Salida(int fd) : fd_(fd) {}
    bool enviar(char tipo, const QByteArray& campos)
    {
        QByteArray trama;
        trama.reserve(5 + campos.size());
        ponerU32(trama, quint32(1 + campos.size()));
        trama.append(tipo);
        trama.append(campos);
        return escribir(fd_, trama.constData(), trama.size());
    }
    static bool escribir(int fd, const char* p, qsizetype n)
    {
        while (n > 0) {
            const ssize_t k = ::write(fd, p, size_t(n));
            if (k < 0 && errno == EINTR)
                continue;
            if (k <= 0)
                return false;
            p += k;
            n -= k;
        }
        return true;
    }

private:
    int fd_;
};

QByteArray campoFila(const QVariantList& fila)
{
    QByteArray b;
    ponerU32(b, quint32(fila.size()));
    for (const QVariant& v : fila) {
        switch (v.userType()) {
        case QMetaType::LongLong:
            b.append('I');
            ponerI64(b, v.toLongLong());
            break;
        case QMetaType::Double: {
            b.append('R');
            const double d = v.toDouble();
            b.append(reinterpret_cast<const char*>(&d), sizeof d);
            break;
        }
        case QMetaType::QString:
            b.append('T');
            ponerTexto(b, v.toString());
            break;
        case QMetaType::QByteArray:
            b.append('B');
            ponerBytes(b, v.toByteArray());
            break;
        default:
            if (v.userType() == qMetaTypeId<ValorCortado>()) {
                const auto c = v.value<ValorCortado>();
                b.append('X');
                b.append(char(c.binario ? 1 : 0));
                ponerI64(b, c.longitud);
                ponerTexto(b, c.inicio);
            } else {
                b.append('N');
            }
        }
    }
    return b;
}

QByteArray campoFin(bool ok, const Lectura& l, const QString& error)
{
    QByteArray b;
    b.append(char(ok ? 1 : 0));
    if (ok) {
        b.append(char(l.limite));
        b.append(char(l.recortada ? 1 : 0));
        b.append(char(l.detenida ? 1 : 0));
    } else {
        ponerTexto(b, error);
    }
    return b;
}

// ------------------------------------------------------------ the helper

// The end frame of a statement stopped as out of memory, ready before any
// allocation can fail.
struct FinSinMemoria {
    char trama[9];
    FinSinMemoria()
    {
        const quint32 n = 4;
        std::memcpy(trama, &n, 4);
        trama[4] = 'E';
        trama[5] = 1;
        trama[6] = char(Limite::Memoria);
        trama[7] = 0;
        trama[8] = 1;
    }
};
FinSinMemoria g_finSinMemoria;

[[noreturn]] void acabarSinMemoria()
{
    Salida::escribir(STDOUT_FILENO, g_finSinMemoria.trama, sizeof g_finSinMemoria.trama);
    ::_exit(0);
}

qint64 espacioOcupado()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 paginas = f.readLine().split(' ').value(0).toLongLong(&ok);
    return ok ? paginas * ::sysconf(_SC_PAGESIZE) : -1;
}

void limitar(int recurso, rlim_t blando, rlim_t duro)
{
    rlimit r{};
    if (::getrlimit(recurso, &r) == 0) {
        // Never above what the helper was given.
        r.rlim_cur = r.rlim_max == RLIM_INFINITY ? blando : std::min<rlim_t>(blando, r.rlim_max);
        r.rlim_max = r.rlim_max == RLIM_INFINITY ? duro : std::min<rlim_t>(duro, r.rlim_max);
        r.rlim_cur = std::min(r.rlim_cur, r.rlim_max);
        ::setrlimit(recurso, &r);
    }
}

void limitarAyudante(qint64 ms)
{
    // Killed with the thread that started it; no core file of a crash.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::prctl(PR_SET_DUMPABLE, 0);
    limitar(RLIMIT_CORE, 0, 0);
    const rlim_t segundos = rlim_t(ms / 1000 + 2);
    limitar(RLIMIT_CPU, segundos, segundos + 1);
    const rlim_t fichero = rlim_t(kTemporalMaximoLectura + 16 * 1024 * 1024);
    limitar(RLIMIT_FSIZE, fichero, fichero);
    limitar(RLIMIT_NOFILE, 64, 64);
    const qint64 ocupado = espacioOcupado();
    if (ocupado > 0) {
        const rlim_t espacio = rlim_t(ocupado + kMemoriaMaximaLectura + kMargenMemoriaAyudante);
        limitar(RLIMIT_AS, espacio, espacio);
    }
}

} // namespace

// ------------------------------------------------- running it in a process

bool recorrerLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error,
                     ControlLectura* control, const DestinoFilas& destino)
{
    lectura = {};
    SentenciaProtegida s(ruta, bd::adaptarSentencia(sentencia), control);
    auto detenida = [&lectura](Limite l) {
        lectura.limite = l;
        lectura.detenida = true;
        return true;
    };
    if (!s.preparada()) {
        if (s.limite() != Limite::Ninguno)
            return detenida(s.limite());
        lectura = {};
        if (error)
            *error = s.error();
        return false;
    }
    lectura.columnas = s.columnas();
    if (destino.columnas)
        destino.columnas(lectura.columnas);
    const int columnas = int(lectura.columnas.size());
    int filas = 0;
    qint64 copiado = 0;
    while (s.siguiente()) {
        if (filas == kFilasMaximasLectura) {
            lectura.limite = Limite::Filas;
            lectura.recortada = true;
            return true;
        }
        QVariantList fila;
        fila.reserve(columnas);
        qint64 bytesFila = 64 + qint64(sizeof(QVariant)) * columnas;
        int cortados = 0;
        for (int i = 0; i < columnas; ++i) {
            QVariant v;
            bool cortado = false;
            qint64 bytes = 0;
            if (!s.celda(i, v, cortado, bytes))
                return detenida(s.limite());
            fila << v;
            bytesFila += bytes;
            cortados += cortado ? 1 : 0;
        }
        if (copiado + bytesFila > kBytesMaximosLectura) {
            lectura.limite = Limite::Datos;
            lectura.recortada = true;
            return true;
        }
        copiado += bytesFila;
        ++filas;
        if (!destino.fila(fila, cortados))
            return detenida(Limite::Usuario);
    }
    if (s.limite() != Limite::Ninguno)
        return detenida(s.limite());
    if (!s.error().isEmpty()) {
        lectura = {};
        if (error)
            *error = s.error();
        return false;
    }
    return true;
}

bool leerEnEsteProceso(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error,
                       ControlLectura* control)
{
    return recorrerLectura(lectura, ruta, sentencia, error, control,
                           {{}, [&lectura](QVariantList& fila, int cortados) {
                                lectura.filas << std::move(fila);
                                lectura.valoresCortados += cortados;
                                return true;
                            }});
}

int principalAyudanteLectura(int argc, char** argv)
{
    if (argc != 4) {
        static const char uso[] = "uso: kovalis-lectura <base de datos> <fichero con la sentencia> <ms>\n";
        Salida::escribir(STDERR_FILENO, uso, sizeof uso - 1);
        return 2;
    }
    bool ok = false;
    const qint64 ms = QByteArray(argv[3]).toLongLong(&ok);
    if (!ok || ms <= 0)
        return 2;
    limitarAyudante(ms);
    std::set_new_handler(acabarSinMemoria);
    try {
        QFile f(QFile::decodeName(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 3;
        const QString sentencia = QString::fromUtf8(f.readAll());
        f.close();
        ControlLectura control(ms);
        Salida salida(STDOUT_FILENO);
        Lectura l;
        QString error;
        bool escrita = true;
        const bool leida = recorrerLectura(
            l, QFile::decodeName(argv[1]), sentencia, &error, &control,
            {[&](const QStringList& columnas) {
                 QByteArray b;
                 ponerU32(b, quint32(columnas.size()));
                 for (const QString& c : columnas)
                     ponerTexto(b, c);
                 escrita = salida.enviar('C', b) && escrita;
             },
             [&](QVariantList& fila, int) { return escrita = salida.enviar('F', campoFila(fila)) && escrita; }});
        if (!escrita)
            return 4;
        return salida.enviar('E', campoFin(leida, l, error)) ? 0 : 4;
    } catch (const std::bad_alloc&) {
        acabarSinMemoria();
    }
}

// --------------------------------------------------- the program's side

void ControlLectura::detener()
{
    pedido_ = true;
    std::lock_guard g(m_);
    if (db_)
        sqlite3_interrupt(db_);
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

// The helper's process id in its ControlLectura while it may be killed.
class ProcesoLectura {
public:
    static void anotar(ControlLectura& c, int pid)
    {
        std::lock_guard g(c.m_);
        c.pid_ = pid;
        if (c.pedido())
            ::kill(pid, SIGKILL);
    }
    // Before the process is waited for: its id may then be given to another.
    static void olvidar(ControlLectura& c)
    {
        std::lock_guard g(c.m_);
        c.pid_ = 0;
    }
};

QString rutaAyudanteLectura()
{
    QStringList carpetas;
    const QString programa = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!programa.isEmpty())
        carpetas << QFileInfo(programa).absolutePath();
    else if (QCoreApplication::instance())
        carpetas << QCoreApplication::applicationDirPath();
#ifdef KOVALIS_CARPETA_AYUDANTE
    carpetas << QStringLiteral(KOVALIS_CARPETA_AYUDANTE);
#endif
    for (const QString& c : carpetas) {
        const QFileInfo f(QDir(c).filePath(QLatin1String(kNombreAyudante)));
        if (f.isFile() && f.isExecutable())
            return f.absoluteFilePath();
    }
    return {};
}

namespace {

// What the program read from the helper so far.
class LecturaRecibida {
public:
    explicit LecturaRecibida(Lectura& l) : l_(l) {}

    // Takes the complete frames at the front of `datos`; false when one
    // cannot be read (then the helper is not to be trusted any further).
    bool tomar(QByteArray& datos)
    {
        qsizetype usado = 0;
        while (datos.size() - usado >= 4) {
            quint32 n = 0;
            std::memcpy(&n, datos.constData() + usado, 4);
            if (n < 1 || n > kTramaMaxima || fin_)
                return false;
            if (datos.size() - usado - 4 < qsizetype(n))
                break;
            if (!trama(datos.constData() + usado + 4, n))
                return false;
            usado += 4 + qsizetype(n);
        }
        datos.remove(0, usado);
        return true;
    }
    bool terminada() const { return fin_; }
    bool bien() const { return ok_; }
    const QString& error() const { return error_; }

private:
    bool trama(const char* p, quint32 n)
    {
        recibido_ += n;
        if (recibido_ > kBytesMaximosLectura + kTramaMaxima)
            return false;
        Cuerpo c(p + 1, qsizetype(n) - 1);
        switch (p[0]) {
        case 'C': {
            if (columnas_ || !l_.filas.isEmpty())
                return false;
            const quint32 k = c.numero<quint32>();
            if (k == 0 || k > 32767)
                return false;
            for (quint32 i = 0; i < k && c.bien(); ++i)
                l_.columnas << c.texto(kTramaMaxima / 2);
            columnas_ = true;
            return c.acabado();
        }
        case 'F': {
            if (!columnas_ || l_.filas.size() >= kFilasMaximasLectura)
                return false;
            const quint32 k = c.numero<quint32>();
            if (k != quint32(l_.columnas.size()))
                return false;
            QVariantList fila;
            fila.reserve(k);
            int cortados = 0;
            for (quint32 i = 0; i < k && c.bien(); ++i)
                fila << celda(c, cortados);
            if (!c.acabado())
                return false;
            l_.filas << std::move(fila);
            l_.valoresCortados += cortados;
            return true;
        }
        case 'E': {
            ok_ = c.byte() == 1;
            if (ok_) {
                const quint8 limite = c.byte();
                const quint8 recortada = c.byte();
                const quint8 detenida = c.byte();
                if (limite > quint8(Limite::Usuario) || recortada > 1 || detenida > 1)
                    return false;
                l_.limite = Limite(limite);
                l_.recortada = recortada == 1;
                l_.detenida = detenida == 1;
            } else {
                error_ = c.texto(kTramaMaxima / 2);
            }
            fin_ = true;
            return c.acabado();
        }
        default:
            return false;
        }
    }

    static QVariant celda(Cuerpo& c, int& cortados)
    {
        switch (c.byte()) {
        case 'N':
            return {};
        case 'I':
            return qlonglong(c.numero<qint64>());
        case 'R':
            return c.numero<double>();
        case 'T':
            return c.texto(quint32(kLongitudMaximaValor));
        case 'B':
            return c.bytes(quint32(kCaracteresCelda));
        case 'X': {
            ValorCortado v;
            const quint8 binario = c.byte();
            v.binario = binario == 1;
            v.longitud = c.numero<qint64>();
            v.inicio = c.texto(quint32(kLongitudMaximaValor));
            if (binario > 1 || v.longitud <= kCaracteresCelda || v.longitud > kLongitudMaximaValor)
                c.fallar();
            ++cortados;
            return QVariant::fromValue(v);
        }
        default:
            c.fallar();
            return {};
        }
    }

    Lectura& l_;
    bool columnas_ = false;
    bool fin_ = false;
    bool ok_ = false;
    QString error_;
    qint64 recibido_ = 0;
};

// Why the helper ended, when it gave no end frame.
void causaDelFin(Lectura& l, int estado)
{
    if (WIFSIGNALED(estado)) {
        switch (WTERMSIG(estado)) {
        case SIGXCPU:
            l.limite = Limite::Tiempo;
            return;
        case SIGXFSZ:
            l.limite = Limite::Temporal;
            return;
        case SIGKILL:
            // Not sent by the program: the system kills with it when its
            // memory runs out.
            l.limite = Limite::Memoria;
            return;
        default:
            l.limite = Limite::Proceso;
            l.causa = QStringLiteral("terminó de forma inesperada (señal %1)").arg(WTERMSIG(estado));
            return;
        }
    }
    l.limite = Limite::Proceso;
    l.causa = QStringLiteral("terminó sin dar su resultado (código %1)").arg(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1);
}

bool sinAyudante(Lectura& l, const QString& causa)
{
    l.limite = Limite::Proceso;
    l.detenida = true;
    l.causa = causa;
    return true;
}

} // namespace

bool ejecutarLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error,
                     ControlLectura* control)
{
    QElapsedTimer reloj;
    reloj.start();
    lectura = {};
    ControlLectura propio;
    ControlLectura& c = control ? *control : propio;
    const QString programa = c.programa().isEmpty() ? rutaAyudanteLectura() : c.programa();
    if (programa.isEmpty() || !QFileInfo(programa).isExecutable()) {
        const QString buscado = programa.isEmpty()
            ? QDir(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath())
                  .filePath(QLatin1String(kNombreAyudante))
            : programa;
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: no se encuentra el programa %1").arg(buscado));
    }
    // The helper's own folder: its temporary files and the statement.
    QTemporaryDir carpeta(QDir(QDir::tempPath()).filePath(QStringLiteral("kovalis-lectura-XXXXXX")));
    QFile fichero(carpeta.filePath(QStringLiteral("sentencia.sql")));
    const QByteArray texto = sentencia.toUtf8();
    if (!carpeta.isValid() || !fichero.open(QIODevice::WriteOnly) || fichero.write(texto) != texto.size()
        || !fichero.flush())
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: no se puede escribir en la carpeta temporal %1")
                                         .arg(QDir::tempPath()));
    fichero.close();

    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    const QByteArray rutaPrograma = QFile::encodeName(programa);
    const QByteArray rutaBase = QFile::encodeName(QFileInfo(ruta).absoluteFilePath());
    const QByteArray rutaSentencia = QFile::encodeName(fichero.fileName());
    const QByteArray ms = QByteArray::number(c.msLimite());
    char* argumentos[] = {const_cast<char*>(rutaPrograma.constData()), const_cast<char*>(rutaBase.constData()),
                          const_cast<char*>(rutaSentencia.constData()), const_cast<char*>(ms.constData()), nullptr};
    std::vector<std::string> variables;
    const std::string temporal = "SQLITE_TMPDIR=" + QFile::encodeName(carpeta.path()).toStdString();
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "SQLITE_TMPDIR=", 14) != 0)
            variables.emplace_back(*e);
    variables.push_back(temporal);
    std::vector<char*> entorno;
    for (std::string& v : variables)
        entorno.push_back(v.data());
    entorno.push_back(nullptr);

    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawnattr_init(&atributos);
    sigset_t senales;
    sigemptyset(&senales);
    posix_spawnattr_setsigmask(&atributos, &senales);
    sigfillset(&senales);
    posix_spawnattr_setsigdefault(&atributos, &senales);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, rutaPrograma.constData(), &acciones, &atributos, argumentos, entorno.data());
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    ::close(tubo[1]);
    if (rc != 0) {
        ::close(tubo[0]);
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: %1").arg(QString::fromLocal8Bit(std::strerror(rc))));
    }
    ProcesoLectura::anotar(c, pid);

    // Reads until the helper's end, killing it at the time limit (counted
    // from the start here, whatever the helper's own clock says) or when
    // what it sends cannot be read.
    enum class Muerte { Ninguna, Tiempo, Basura };
    Muerte muerte = Muerte::Ninguna;
    LecturaRecibida recibida(lectura);
    QByteArray datos;
    const qint64 plazo = c.msLimite() + kMsGraciaAyudante;
    std::vector<char> trozo(64 * 1024);
    for (;;) {
        const qint64 queda = plazo - reloj.elapsed();
        if (queda <= 0 && muerte == Muerte::Ninguna) {
            ::kill(pid, SIGKILL);
            muerte = Muerte::Tiempo;
        }
        pollfd p{tubo[0], POLLIN, 0};
        const int listo = ::poll(&p, 1, muerte == Muerte::Ninguna ? int(std::min<qint64>(queda, 1000)) : 1000);
        if (listo <= 0)
            continue;
        const ssize_t n = ::read(tubo[0], trozo.data(), trozo.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        datos.append(trozo.data(), qsizetype(n));
        if (!recibida.tomar(datos)) {
            ::kill(pid, SIGKILL);
            muerte = Muerte::Basura;
            break;
        }
    }
    ::close(tubo[0]);
    ProcesoLectura::olvidar(c);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }

    if (muerte != Muerte::Basura && recibida.terminada() && datos.isEmpty()) {
        if (recibida.bien())
            return true;
        lectura = {};
        if (error)
            *error = recibida.error();
        return false;
    }
    lectura.recortada = false;
    lectura.detenida = true;
    if (muerte == Muerte::Basura) {
        lectura.limite = Limite::Proceso;
        lectura.causa = QStringLiteral("dio una respuesta que no se puede leer");
    } else if (c.pedido()) {
        lectura.limite = Limite::Usuario;
    } else if (muerte == Muerte::Tiempo) {
        lectura.limite = Limite::Tiempo;
    } else if (!datos.isEmpty() && WIFEXITED(estado)) {
        lectura.limite = Limite::Proceso;
        lectura.causa = QStringLiteral("dio una respuesta incompleta");
    } else {
        causaDelFin(lectura, estado);
    }
    return true;
}

} // namespace kov::bdadmin
