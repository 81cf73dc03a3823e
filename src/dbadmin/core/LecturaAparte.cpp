#include "dbadmin/core/LecturaAparte.h"

#include "base/BaseDatos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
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
// How long what a helper ended by the program had written is read, at
// most, once it has ended (what its pipe holds: a megabyte at most).
constexpr int kMsVaciado = 250;

QVariant valorCelda(const Celda& c)
{
    switch (c.tipo) {
    case 'I':
        return qlonglong(c.entero);
    case 'R':
        return c.real;
    case 'T':
        return QString::fromUtf8(c.bytes, c.n);
    case 'B':
        return QByteArray(c.bytes, c.n);
    case 'X':
    case 'Y':
        return QVariant::fromValue(ValorCortado{QString::fromUtf8(c.bytes, c.n), c.longitud, c.tipo == 'Y'});
    default:
        return {};
    }
}

std::atomic<int> filasEnCurso{0};

// What ends a wait for the helper: data (or room) on its pipe, the time
// limit, or "Detener".
enum class Espera { Lista, Plazo, Parada };

class Vigilancia {
public:
    // `terminar` ends the helper, on a stop or at the limit, and returns
    // once it has ended; what it wrote until then is read after it.
    Vigilancia(ControlLectura* c, int aviso, QDeadlineTimer plazo, std::function<void()> terminar = {})
        : c_(c), aviso_(aviso), plazo_(plazo), terminar_(std::move(terminar))
    {
    }
    Espera esperar(int fd, short eventos)
    {
        for (;;) {
            if (motivo_ == Espera::Lista) {
                if (c_ && c_->pedido())
                    motivo_ = Espera::Parada;
                else if (plazo_.hasExpired())
                    motivo_ = Espera::Plazo;
                if (motivo_ != Espera::Lista && terminar_) {
                    terminar_();
                    vaciado_ = QDeadlineTimer(kMsVaciado);
                }
            }
            if (motivo_ != Espera::Lista) {
                // The helper has ended: only what it had written.
                pollfd p{fd, eventos, 0};
                if (terminar_ && eventos == POLLIN && !vaciado_.hasExpired() && ::poll(&p, 1, 0) > 0 && p.revents)
                    return Espera::Lista;
                return motivo_;
            }
            pollfd p[2] = {{fd, eventos, 0}, {aviso_, POLLIN, 0}};
            const qint64 ms = plazo_.remainingTime();
            const int r = ::poll(p, 2, ms < 0 ? -1 : int(std::min<qint64>(ms, 1000)));
            if (r > 0 && p[0].revents)
                return Espera::Lista;
        }
    }
    const QDeadlineTimer& plazo() const { return plazo_; }
    // Why the program ended the helper (Lista: it did not).
    Espera motivo() const { return motivo_; }

private:
    ControlLectura* c_;
    int aviso_;
    QDeadlineTimer plazo_;
    std::function<void()> terminar_;
    Espera motivo_ = Espera::Lista;
    QDeadlineTimer vaciado_;
};

// The helper's output, read as its values are needed: each comes whole
// and in one piece, read from the pipe straight into a buffer that grows
// to the longest value.
class Entrada {
public:
    Entrada(int fd, Vigilancia& v) : fd_(fd), v_(v), buf_(64 * 1024) {}
    // `n` bytes, or null when the answer ended first (espera() then says
    // why, or Lista for the end of the data).
    const char* tomar(size_t n)
    {
        if (fin_ - ini_ < n) {
            std::memmove(buf_.data(), buf_.data() + ini_, fin_ - ini_);
            fin_ -= ini_;
            ini_ = 0;
            if (buf_.size() < n)
                buf_.resize(n);
            while (fin_ < n) {
                if ((espera_ = v_.esperar(fd_, POLLIN)) != Espera::Lista)
                    return nullptr;
                const ssize_t k = ::read(fd_, buf_.data() + fin_, buf_.size() - fin_);
                if (k < 0 && (errno == EINTR || errno == EAGAIN))
                    continue;
                if (k <= 0)
                    return nullptr;
                fin_ += size_t(k);
            }
        }
        const char* p = buf_.data() + ini_;
        ini_ += n;
        ++tomados_;
        return p;
    }
    template <typename T>
    bool numero(T& v)
    {
        const char* p = tomar(sizeof v);
        if (p)
            std::memcpy(&v, p, sizeof v);
        return p != nullptr;
    }
    bool quedan() const { return fin_ > ini_; }
    Espera espera() const { return espera_; }
    qint64 tomados() const { return tomados_; }

private:
    int fd_;
    Vigilancia& v_;
    std::vector<char> buf_;
    size_t ini_ = 0;
    size_t fin_ = 0;
    Espera espera_ = Espera::Lista;
    qint64 tomados_ = 0;
};

// How an answer read ended.
enum class Respuesta {
    Completa,  // the end frame of a statement that ran
    Fallida,   // the end frame of a statement that failed
    Ilegible,  // something the format does not allow
    Cortada,   // it stopped between two values (Entrada::espera says why)
    AMedias,   // it stopped inside a value
};

// Reads the helper's answer into `l`, keeping the row limit and the result
// budget whatever it sends: the columns once, first, then rows of as many
// cells, then the end; every count, length and type checked before it is
// taken, and what a value takes in memory counted before it is made.
Respuesta leerTodo(Entrada& e, Lectura& l, QString& error)
{
    qint64 copiado = 0;
    auto gastar = [&copiado](qint64 coste) { return (copiado += coste) <= kBytesMaximosLectura; };
    auto cortada = [&e](qint64 antes) { return e.tomados() == antes ? Respuesta::Cortada : Respuesta::AMedias; };
    char tipo = 0;
    qint64 antes = e.tomados();
    if (!e.numero(tipo))
        return cortada(antes);
    if (tipo == 'C') {
        quint32 n = 0;
        if (!e.numero(n))
            return Respuesta::AMedias;
        if (n == 0 || n > quint32(kColumnasMaximasLectura))
            return Respuesta::Ilegible;
        for (quint32 i = 0; i < n; ++i) {
            quint32 k = 0;
            if (!e.numero(k))
                return Respuesta::AMedias;
            if (!gastar(costeNombre(k)))
                return Respuesta::Ilegible;
            const char* p = e.tomar(k);
            if (!p)
                return Respuesta::AMedias;
            l.columnas << QString::fromUtf8(p, k);
        }
        for (;;) {
            antes = e.tomados();
            if (!e.numero(tipo))
                return cortada(antes);
            if (tipo != 'F')
                break;
            if (l.filas.size() == kFilasMaximasLectura || !gastar(costeFila(int(n))))
                return Respuesta::Ilegible;
            QVariantList& fila = l.filas.emplace_back();
            fila.reserve(n);
            int cortados = 0;
            Respuesta r = Respuesta::Completa;
            for (quint32 i = 0; i < n && r == Respuesta::Completa; ++i) {
                Celda c;
                quint32 k = 0;
                if (!e.numero(c.tipo)) {
                    r = Respuesta::AMedias;
                    break;
                }
                bool bien = true;
                switch (c.tipo) {
                case 'N':
                    break;
                case 'I':
                    bien = e.numero(c.entero);
                    break;
                case 'R':
                    bien = e.numero(c.real);
                    break;
                case 'X':
                case 'Y':
                    bien = e.numero(c.longitud);
                    if (bien && (c.longitud <= kCaracteresCelda || c.longitud > kLongitudMaximaValor))
                        r = Respuesta::Ilegible;
                    ++cortados;
                    [[fallthrough]];
                case 'T':
                case 'B':
                    bien = bien && e.numero(k);
                    if (bien && r == Respuesta::Completa) {
                        const quint32 maximo = c.tipo == 'B' ? kCaracteresCelda : kLongitudMaximaValor;
                        if (k > maximo || (c.tipo == 'Y' && k != quint32(kCaracteresCelda)))
                            r = Respuesta::Ilegible;
                        else
                            bien = (c.bytes = e.tomar(k)) != nullptr;
                        c.n = int(k);
                    }
                    break;
                default:
                    r = Respuesta::Ilegible;
                }
                if (!bien)
                    r = Respuesta::AMedias;
                else if (r == Respuesta::Completa && !gastar(costeCelda(c.tipo, c.n)))
                    r = Respuesta::Ilegible;
                if (r == Respuesta::Completa)
                    fila << valorCelda(c);
            }
            if (r != Respuesta::Completa) {
                l.filas.removeLast();
                return r;
            }
            l.valoresCortados += cortados;
            ++filasEnCurso;
        }
    }
    if (tipo != 'E')
        return Respuesta::Ilegible;
    quint8 ok = 0;
    if (!e.numero(ok))
        return Respuesta::AMedias;
    if (ok == 1) {
        quint8 b[3] = {};
        if (!e.numero(b))
            return Respuesta::AMedias;
        if (b[0] > quint8(Limite::Usuario) || b[1] > 1 || b[2] > 1)
            return Respuesta::Ilegible;
        l.limite = Limite(b[0]);
        l.recortada = b[1] == 1;
        l.detenida = b[2] == 1;
    } else if (ok == 0) {
        quint32 k = 0;
        if (!e.numero(k))
            return Respuesta::AMedias;
        if (k > quint32(kLongitudMaximaValor))
            return Respuesta::Ilegible;
        const char* p = e.tomar(k);
        if (!p)
            return Respuesta::AMedias;
        error = QString::fromUtf8(p, k);
    } else {
        return Respuesta::Ilegible;
    }
    // Nothing may follow the end.
    return e.quedan() ? Respuesta::Ilegible : ok == 1 ? Respuesta::Completa : Respuesta::Fallida;
}

bool sinAyudante(Lectura& l, const QString& causa)
{
    l.recortada = false;
    l.limite = Limite::Proceso;
    l.detenida = true;
    l.causa = causa;
    return true;
}

// Gives the caller what a complete answer says.
bool resultado(Respuesta r, Lectura& l, const QString& mensaje, QString* error)
{
    if (r == Respuesta::Completa)
        return true;
    l = {};
    if (error)
        *error = mensaje;
    return false;
}

const QString kIlegible = QStringLiteral("dio una respuesta que no se puede leer");
const QString kIncompleta = QStringLiteral("dio una respuesta incompleta");

// Why the helper ended, when it gave no end frame.
void causaDelFin(Lectura& l, int estado, bool aMedias)
{
    l.limite = Limite::Proceso;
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
            l.causa = QStringLiteral("terminó de forma inesperada (señal %1)").arg(WTERMSIG(estado));
            return;
        }
    }
    l.causa = aMedias ? kIncompleta
                      : QStringLiteral("terminó sin dar su resultado (código %1)")
                            .arg(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1);
}

// Whether a process of group `grupo` is still alive (not yet ended: one
// that has ended and waits to be reaped holds nothing).
bool quedaEnElGrupo(pid_t grupo)
{
    DIR* d = ::opendir("/proc");
    if (!d)
        return false;
    bool queda = false;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        char ruta[300];
        std::snprintf(ruta, sizeof ruta, "/proc/%s/stat", e->d_name);
        const int fd = ::open(ruta, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char texto[512];
        const ssize_t n = ::read(fd, texto, sizeof texto - 1);
        ::close(fd);
        if (n <= 0)
            continue;
        texto[n] = 0;
        // "pid (name) state ppid pgrp ...": the name may hold anything.
        const char* tras = std::strrchr(texto, ')');
        char estado = 0;
        int padre = 0;
        int suyo = 0;
        if (tras && std::sscanf(tras + 1, " %c %d %d", &estado, &padre, &suyo) == 3 && suyo == grupo && estado != 'Z'
            && estado != 'X') {
            queda = true;
            break;
        }
    }
    ::closedir(d);
    return queda;
}

// The helper and what it started end now (its process group is killed
// while the helper is not yet reaped, so the group's number is still its
// own), and this returns once they have ended, however long the system
// takes to end them (a process holds its files, and its lock on the
// database, until it has given back its memory): the helper reaped, with
// its exit status, and no process of its group left alive.
int acabar(pid_t pid)
{
    ::kill(-pid, SIGKILL);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0) {
        if (errno != EINTR) {
            estado = 0;
            break;
        }
    }
    // The group's number stays its own while any process of it is left.
    for (int ms = 1; ::kill(-pid, SIGKILL) == 0 && quedaEnElGrupo(pid); ms = std::min(ms * 2, 50))
        ::usleep(useconds_t(ms) * 1000);
    return estado;
}

// Whether the helper, which closed its output, has ended by itself before
// the limit or a stop (it is left unreaped either way).
Espera esperarFin(pid_t pid, const Vigilancia& v, ControlLectura& c)
{
    for (;;) {
        siginfo_t info{};
        const int r = ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if ((r == 0 && info.si_pid == pid) || (r < 0 && errno != EINTR))
            return Espera::Lista;
        if (c.pedido())
            return Espera::Parada;
        if (v.plazo().hasExpired())
            return Espera::Plazo;
        ::usleep(1000);
    }
}

} // namespace

// The stop's way to wake the wait for the helper.
class AvisoLectura {
public:
    static void anotar(ControlLectura& c, int fd)
    {
        std::lock_guard g(c.m_);
        c.aviso_ = fd;
    }
    static void olvidar(ControlLectura& c) { anotar(c, -1); }
};

void ControlLectura::vencer()
{
    vencido_ = true;
    detener();
}

void ControlLectura::detener()
{
    pedido_ = true;
    std::lock_guard g(m_);
    if (aviso_ >= 0) {
        const quint64 uno = 1;
        if (::write(aviso_, &uno, sizeof uno) < 0) {
            // Already woken: the counter is full.
        }
    }
}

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

bool leerRespuesta(int fd, Lectura& lectura, QString* error)
{
    lectura = {};
    Vigilancia v(nullptr, -1, QDeadlineTimer::Forever);
    Entrada e(fd, v);
    QString mensaje;
    const Respuesta r = leerTodo(e, lectura, mensaje);
    if (r == Respuesta::Completa || r == Respuesta::Fallida)
        return resultado(r, lectura, mensaje, error);
    return sinAyudante(lectura, r == Respuesta::Ilegible ? kIlegible : kIncompleta);
}

bool leerEnEsteProceso(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error)
{
    lectura = {};
    SentenciaProtegida s(QFile::encodeName(ruta).constData(), bd::adaptarSentencia(sentencia).toUtf8().toStdString(),
                         kMsMaximosLectura);
    auto parada = [&lectura](Limite l) {
        lectura.limite = l;
        lectura.detenida = true;
        return true;
    };
    if (!s.preparada()) {
        if (s.limite() != Limite::Ninguno)
            return parada(s.limite());
        if (error)
            *error = QString::fromStdString(s.error());
        return false;
    }
    const int n = s.columnas();
    for (int i = 0; i < n; ++i)
        lectura.columnas << QString::fromUtf8(s.nombre(i));
    Celda c;
    while (s.siguiente()) {
        QVariantList& fila = lectura.filas.emplace_back();
        fila.reserve(n);
        for (int i = 0; i < n; ++i) {
            if (!s.celda(i, c))
                return parada(s.limite());
            fila << valorCelda(c);
            lectura.valoresCortados += c.tipo == 'X' || c.tipo == 'Y' ? 1 : 0;
        }
    }
    if (s.limite() != Limite::Ninguno)
        return parada(s.limite());
    if (!s.error().empty()) {
        lectura = {};
        if (error)
            *error = QString::fromStdString(s.error());
        return false;
    }
    return true;
}

int filasLeidasEnCurso() { return filasEnCurso.load(); }

bool ejecutarLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error,
                     ControlLectura* control)
{
    lectura = {};
    filasEnCurso = 0;
    // None runs once this returns.
    const auto alAcabar = qScopeGuard([] { filasEnCurso = 0; });
    ControlLectura propio;
    ControlLectura& c = control ? *control : propio;
    const QDeadlineTimer plazo(c.msLimite() + kMsGraciaAyudante);
    auto fallo = [&](const QString& mensaje) {
        if (error)
            *error = mensaje;
        return false;
    };
    if (!QFileInfo(ruta).isFile())
        return fallo(QStringLiteral("No se encuentra el fichero %1").arg(ruta));
    if (!bd::esBaseDatos(ruta))
        return fallo(QStringLiteral("El fichero %1 no es una base de datos valida").arg(ruta));
    const QString adaptada = bd::adaptarSentencia(sentencia);
    // Half of a UTF-16 pair has no UTF-8 form: the engine would read
    // another character than the one typed.
    if (!adaptada.isValidUtf16())
        return fallo(QStringLiteral("La sentencia tiene un carácter que no se puede leer (media pareja UTF-16)"));
    const QByteArray texto = adaptada.toUtf8();

    const QString programa = c.programa().isEmpty() ? rutaAyudanteLectura() : c.programa();
    if (programa.isEmpty() || !QFileInfo(programa).isExecutable()) {
        const QString buscado = programa.isEmpty()
            ? QDir(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath())
                  .filePath(QLatin1String(kNombreAyudante))
            : programa;
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: no se encuentra el programa %1").arg(buscado));
    }
    auto noEmpieza = [&lectura](int e) {
        return sinAyudante(lectura, QStringLiteral("no pudo empezar: %1").arg(QString::fromLocal8Bit(std::strerror(e))));
    };
    // The statement goes in on a socket (a helper that does not read it
    // cannot stop the program with a signal), the answer comes out on a
    // pipe, and a stop wakes the wait through a counter.
    int entrada[2] = {-1, -1};
    int tubo[2] = {-1, -1};
    const int aviso = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (aviso < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, entrada) != 0
        || ::pipe2(tubo, O_CLOEXEC) != 0) {
        const int e = errno;
        for (int fd : {aviso, entrada[0], entrada[1], tubo[0], tubo[1]})
            if (fd >= 0)
                ::close(fd);
        return noEmpieza(e);
    }
    ::fcntl(tubo[0], F_SETPIPE_SZ, 1024 * 1024); // fewer turns for long values; the system's size otherwise
    const QByteArray rutaPrograma = QFile::encodeName(programa);
    const QByteArray rutaBase = QFile::encodeName(QFileInfo(ruta).absoluteFilePath());
    const QByteArray ms = QByteArray::number(c.msLimite());
    char* argumentos[] = {const_cast<char*>(rutaPrograma.constData()), const_cast<char*>(rutaBase.constData()),
                          const_cast<char*>(ms.constData()), nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, entrada[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawnattr_init(&atributos);
    sigset_t senales;
    sigemptyset(&senales);
    posix_spawnattr_setsigmask(&atributos, &senales);
    sigfillset(&senales);
    posix_spawnattr_setsigdefault(&atributos, &senales);
    // A group of its own: whatever it starts is killed with it.
    posix_spawnattr_setpgroup(&atributos, 0);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, rutaPrograma.constData(), &acciones, &atributos, argumentos, environ);
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    ::close(entrada[1]);
    ::close(tubo[1]);
    if (rc != 0) {
        for (int fd : {aviso, entrada[0], tubo[0]})
            ::close(fd);
        return noEmpieza(rc);
    }
    AvisoLectura::anotar(c, aviso);
    // On a stop or at the limit the helper is ended at once and waited
    // for; the columns and rows it had written are read after it.
    int estado = 0;
    bool acabado = false;
    Vigilancia v(&c, aviso, plazo, [&] {
        estado = acabar(pid);
        acabado = true;
    });

    // The statement, then its answer, until the end, the limit or a stop.
    Espera espera = Espera::Lista;
    for (qsizetype enviado = 0; enviado < texto.size() && espera == Espera::Lista;) {
        espera = v.esperar(entrada[0], POLLOUT);
        if (espera != Espera::Lista)
            break;
        const ssize_t k = ::send(entrada[0], texto.constData() + enviado, size_t(texto.size() - enviado),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (k < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (k < 0)
            break; // it went away without reading it: its end says why
        enviado += k;
    }
    ::close(entrada[0]);
    Respuesta r = Respuesta::Cortada;
    QString mensaje;
    Entrada e(tubo[0], v);
    if (espera == Espera::Lista || v.motivo() != Espera::Lista) {
        r = leerTodo(e, lectura, mensaje);
        espera = e.espera();
    }
    // A helper that closed its output is waited for until the limit or a
    // stop, to tell how it ended.
    if ((r == Respuesta::Cortada || r == Respuesta::AMedias) && espera == Espera::Lista && !acabado)
        espera = esperarFin(pid, v, c);
    ::close(tubo[0]);
    if (!acabado)
        estado = acabar(pid);
    AvisoLectura::olvidar(c);
    ::close(aviso);

    if (r == Respuesta::Completa || r == Respuesta::Fallida)
        return resultado(r, lectura, mensaje, error);
    if (r == Respuesta::Ilegible)
        return sinAyudante(lectura, kIlegible);
    lectura.recortada = false;
    lectura.detenida = true;
    if (c.vencido())
        lectura.limite = Limite::Tiempo;
    else if (c.pedido() || v.motivo() == Espera::Parada)
        lectura.limite = Limite::Usuario;
    else if (espera == Espera::Plazo || v.motivo() == Espera::Plazo)
        lectura.limite = Limite::Tiempo;
    else
        causaDelFin(lectura, estado, r == Respuesta::AMedias);
    return true;
}

} // namespace kov::bdadmin
