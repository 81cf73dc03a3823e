#pragma once
#include <QString>

// The pocket calculator without its window: one key at a time, with the
// three read-outs (display, partial line, memory) as texts. Operations
// chain left to right: 2 * 3 + 4 = gives 10.
namespace kov::calculadoras {

class CalculadoraBolsillo {
public:
    // Messages the keys can give.
    static QString mensajeDivisionCero() { return QStringLiteral("No se puede dividir por cero."); }
    static QString mensajeSinNumero() { return QStringLiteral("ERROR: No hay ningun numero valido en pantalla."); }
    static QString mensajeRaizNegativa()
    {
        return QStringLiteral("ERROR: No se puede calcular la raiz cuadrada de un numero negativo.");
    }
    static QString mensajeDesbordamiento() { return QStringLiteral("ERROR: El resultado es demasiado grande."); }

    // Every opening blanks the read-outs; totals, pending operation and
    // memory carry on.
    void abrir();
    // Back to the start of the run.
    void reiniciar() { *this = CalculadoraBolsillo(); }

    // Presses the key with this caption ("7", "000", ".", "+", "=", "Sqr",
    // "+/-", "<-", "CE", "CA", "MR", "MC", "M+", "M-", "M*", "M/"). Returns
    // the message the key shows, or an empty text. A key that cannot work
    // changes nothing but showing its message.
    QString pulsar(const QString& tecla);

    QString pantalla() const { return pantalla_; }
    QString parcial() const { return parcial_; }
    QString etiquetaMemoria() const { return etiquetaMemoria_; }
    float memoria() const { return memoria_; }

    // The text put into the display from outside (the window reads its
    // label before each key, so any text there counts).
    void fijarPantalla(const QString& t) { pantalla_ = t; }

private:
    QString operador(int codigo, QChar signo);
    QString igual();
    QString memoriaCon(const QString& tecla);

    float total_ = 0;
    int operando_ = 0;        // 1 "+", 2 "-", 3 "*", 4 "/"; 0 before any
    bool md_ = false;         // a first operand was loaded by "-", "*" or "/"
    bool pendiente_ = false;  // total waits for the next operand
    bool decimales_ = false;  // the current entry has its comma
    float memoria_ = 0;
    QString pantalla_ = QStringLiteral(" ");
    QString parcial_ = QStringLiteral(" ");
    QString etiquetaMemoria_ = QStringLiteral(" ");
};

// The calculator of this run: its state lives as long as the program.
CalculadoraBolsillo& calculadoraDeLaSesion();

} // namespace kov::calculadoras
