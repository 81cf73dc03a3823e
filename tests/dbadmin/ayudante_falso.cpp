// A stand-in for kovalis-lectura that misbehaves as the statement it is
// handed says: it crashes, is killed as the system kills, stays silent, or
// writes what the program must not take. Called as the helper is:
// ayudante_falso <database> <file holding the statement> <ms>.
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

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

std::string trama(const std::string& cuerpo) { return num(uint32_t(cuerpo.size())) + cuerpo; }
std::string texto(const std::u16string& t)
{
    return num(uint32_t(t.size())) + std::string(reinterpret_cast<const char*>(t.data()), t.size() * 2);
}
std::string columnas() { return trama("C" + num(uint32_t(1)) + texto(u"a")); }
std::string fila(int64_t v) { return trama("F" + num(uint32_t(1)) + "I" + num(v)); }
std::string fin() { return trama(std::string("E\x01\x00\x00\x00", 5)); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    std::ifstream f(argv[2]);
    std::string m((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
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
    } else if (m == "sale sin fin") {
        escribir(columnas());
        return 0;
    } else if (m == "trama a medias") {
        escribir(columnas() + fila(1).substr(0, 7));
        return 0;
    } else if (m == "basura") {
        escribir("hola, programa\n");
    } else if (m == "trama enorme") {
        escribir(num(uint32_t(0xFFFFFFFF)) + "F");
    } else if (m == "trama vacia") {
        escribir(num(uint32_t(0)));
    } else if (m == "fila sin columnas") {
        escribir(fila(1) + fin());
    } else if (m == "celda desconocida") {
        escribir(columnas() + trama("F" + num(uint32_t(1)) + "Z" + num(int64_t(1))) + fin());
    } else if (m == "celdas de mas") {
        escribir(columnas() + trama("F" + num(uint32_t(2)) + "I" + num(int64_t(1)) + "N") + fin());
    } else if (m == "texto mas largo que su trama") {
        escribir(columnas() + trama("F" + num(uint32_t(1)) + "T" + num(uint32_t(1000)) + "ab") + fin());
    } else if (m == "cortado que no lo esta") {
        escribir(columnas() + trama("F" + num(uint32_t(1)) + "X" + std::string(1, '\0') + num(int64_t(3)) + texto(u"abc"))
                 + fin());
    } else if (m == "binario largo") {
        escribir(columnas() + trama("F" + num(uint32_t(1)) + "B" + num(uint32_t(5000)) + std::string(5000, 'x'))
                 + fin());
    } else if (m == "limite desconocido") {
        escribir(columnas() + trama(std::string("E\x01\x63\x00\x00", 5)));
    } else if (m == "mas tras el fin") {
        escribir(columnas() + fin() + fila(1));
    } else if (m == "demasiadas filas") {
        std::string todo = columnas();
        for (int i = 0; i <= 10000; ++i)
            todo += fila(i);
        escribir(todo + fin());
    }
    return 0;
}
