// A stand-in for kovalis-lectura that misbehaves as the statement it is
// handed says: it crashes, is killed as the system kills, stays silent,
// leaves a child holding its output, lingers after closing it, has a child
// that the system takes long to end, or writes what the program must not
// take. Called as the helper is:
// ayudante_falso <database> <ms>, the statement on its standard input.
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void escribir(const std::string& s)
{
    const char* p = s.data();
    size_t n = s.size();
    while (n > 0) {
        const ssize_t k = ::write(STDOUT_FILENO, p, n);
        if (k <= 0)
            std::_Exit(9);
        p += k;
        n -= size_t(k);
    }
}

template <typename T>
std::string num(T v)
{
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

std::string texto(const std::string& t) { return num(uint32_t(t.size())) + t; }
std::string columnas(uint32_t n = 1)
{
    std::string c = "C" + num(n);
    for (uint32_t i = 0; i < n; ++i)
        c += texto("a");
    return c;
}
std::string fila(int64_t v) { return "F" + std::string("I") + num(v); }
std::string fin() { return std::string("E\x01\x00\x00\x00", 5); }

void dormir(int segundos)
{
    for (int i = 0; i < segundos; ++i)
        ::sleep(1);
}

} // namespace

// Built with AddressSanitizer, its deliberate crash stays a crash by the
// signal, as the program must see it, instead of the sanitizer's report
// and exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::string m;
    char trozo[4096];
    for (ssize_t n; (n = ::read(STDIN_FILENO, trozo, sizeof trozo)) > 0;)
        m.append(trozo, size_t(n));
    while (!m.empty() && (m.back() == ';' || m.back() == '\n'))
        m.pop_back();
    if (m == "filas") {
        escribir(columnas() + fila(1) + fila(2) + fin());
    } else if (m == "violacion") {
        escribir(columnas() + fila(1) + fila(2));
        std::raise(SIGSEGV);
    } else if (m == "muerte del sistema") {
        std::raise(SIGKILL);
    } else if (m == "fichero grande") {
        std::raise(SIGXFSZ);
    } else if (m == "tiempo de cpu") {
        std::raise(SIGXCPU);
    } else if (m == "mudo") {
        for (;;)
            ::pause();
    } else if (m == "hijo con la salida" || m == "hijo con la salida y sale") {
        // A child holds the output, silent, for longer than any wait.
        escribir(columnas() + fila(1));
        if (::fork() == 0) {
            dormir(60);
            std::_Exit(0);
        }
        if (m == "hijo con la salida")
            dormir(60);
    } else if (m == "hijo lento en morir") {
        // A child that holds a read lock on the database, as the engine
        // takes one, and 256 MB of memory, which the system gives back
        // before it lets go of its files when it ends it (tens of
        // milliseconds); its number is the row, once it holds both.
        int listo[2];
        if (::pipe(listo) != 0)
            return 3;
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const int fd = ::open(argv[1], O_RDONLY);
            struct flock cerrojo {};
            cerrojo.l_type = F_RDLCK;
            cerrojo.l_whence = SEEK_SET;
            cerrojo.l_start = 0x40000002; // the engine's shared bytes
            cerrojo.l_len = 510;
            const size_t n = size_t(256) << 20;
            void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (fd < 0 || ::fcntl(fd, F_SETLK, &cerrojo) != 0 || p == MAP_FAILED)
                std::_Exit(3);
            for (size_t i = 0; i < n; i += 4096)
                static_cast<char*>(p)[i] = 1;
            if (::write(listo[1], "x", 1) != 1)
                std::_Exit(3);
            for (;;)
                ::pause();
        }
        char x = 0;
        if (hijo < 0 || ::read(listo[0], &x, 1) != 1)
            return 3;
        escribir(columnas() + fila(hijo));
        for (;;)
            ::pause();
    } else if (m == "cierra y se queda") {
        escribir(columnas() + fila(1));
        ::close(STDOUT_FILENO);
        dormir(60);
    } else if (m == "sale sin fin") {
        escribir(columnas());
        return 0;
    } else if (m == "trama a medias") {
        escribir(columnas() + fila(1).substr(0, 5));
        return 0;
    } else if (m == "basura") {
        escribir("hola, programa\n");
    } else if (m == "texto enorme") {
        escribir(columnas() + "FT" + num(uint32_t(0xFFFFFFFF)) + "x");
    } else if (m == "sin columnas") {
        escribir("C" + num(uint32_t(0)) + fin());
    } else if (m == "demasiadas columnas") {
        escribir(columnas(40000) + fin());
    } else if (m == "fila sin columnas") {
        escribir(fila(1) + fin());
    } else if (m == "celda desconocida") {
        escribir(columnas() + "FZ" + num(int64_t(1)) + fin());
    } else if (m == "cortado que no lo esta") {
        escribir(columnas() + "FX" + num(int64_t(3)) + texto("abc") + fin());
    } else if (m == "binario largo") {
        escribir(columnas() + "FB" + texto(std::string(5000, 'x')) + fin());
    } else if (m == "limite desconocido") {
        escribir(columnas() + std::string("E\x01\x63\x00\x00", 5));
    } else if (m == "estado desconocido") {
        escribir(columnas() + std::string("E\x02\x00\x00\x00", 5));
    } else if (m == "mas tras el fin") {
        escribir(columnas() + fin() + fila(1));
    } else if (m == "demasiadas filas") {
        std::string todo = columnas();
        for (int i = 0; i <= 10000; ++i)
            todo += fila(i);
        escribir(todo + fin());
    } else if (m == "nulos sin cuenta") {
        // 2000 columns of nulls, row after row: little on the pipe, far
        // more than the result budget in memory.
        escribir(columnas(2000));
        const std::string f = "F" + std::string(2000, 'N');
        for (int i = 0; i < 10000; ++i)
            escribir(f);
        escribir(fin());
    }
    return 0;
}
