/*
 * Builds the text lines each guide writes to a file or the printer, either from an EstadoGuia
 * snapshot of its window or from whole table rows, and holds the fixed data of the phone directory
 * and the worn-parts guide. Every builder assembles a list of headings, blanks, separators and
 * texts, then passes it through PartirLineas so that a multi-line text becomes one entry per line.
 * TextoLineas joins lines back with CR LF. The single-entry builders take a printing flag that
 * changes a heading's accent or a trailing blank. CargarUrl picks the road-status addresses out of
 * the link table's rows.
 */
#include "guides/core/LineasGuias.h"

#include <QRegularExpression>

namespace kov::guias {

namespace {
// A single space used as the blank line between blocks; QString() entries are used where the
// output needs a truly empty line.
const QString kBlanco = QStringLiteral(" ");
QString guiones(int n) { return QString(n, u'-'); }
} // namespace

QStringList PartirLineas(const QStringList& items)
{
    // CR LF is tried first, so the pair splits once instead of leaving an empty piece between CR
    // and LF. An empty item still yields one empty line.
    static const QRegularExpression salto(QStringLiteral("\r\n|\n|\r"));
    QStringList l;
    for (const QString& i : items)
        l << i.split(salto);
    return l;
}

// The framing is: separator, term, separator, empty line, description, empty line, separator, all
// joined with CR LF.
QString TextoGlosario(const QString& termino, const QString& descripcion)
{
    const QString crlf = QStringLiteral("\r\n");
    return Separador() + crlf + termino + crlf + Separador() + crlf + crlf + descripcion + crlf + crlf + Separador();
}

// For printing, the heading drops the accent on términos. The pane already holds TextoGlosario's
// framed text, and it is split here into its own lines.
QStringList LineasGlosario(const EstadoGuia& e, bool impresion)
{
    return PartirLineas({kBlanco,
                         impresion ? QStringLiteral("Glosario de terminos") : QStringLiteral("Glosario de términos"),
                         kBlanco, kBlanco, e.pane(0), kBlanco});
}

// For every row this rebuilds the same framing TextoGlosario gives, with field 1 as the term and
// field 2 as the description, each entry preceded by a blank. The heading is always unaccented
// here.
QStringList LineasGlosarioTodo(const Filas& filas)
{
    QStringList l{kBlanco, QStringLiteral("Glosario de terminos"), kBlanco};
    for (const Fila& f : filas)
        l << kBlanco << Separador() << QString() << Campo(f, 1) << Separador() << QString() << QString()
          << Campo(f, 2) << QString() << Separador();
    return PartirLineas(l);
}

// The event name comes from the selection and the three panes follow their headings. Only the last
// entry depends on printing: an empty line for the printer, a blank otherwise.
QStringList LineasPrimerosAuxilios(const EstadoGuia& e, bool impresion)
{
    return PartirLineas({kBlanco, QStringLiteral("Primeros auxilios"), kBlanco, kBlanco, e.seleccion, kBlanco,
                         QStringLiteral("Introducción:"), e.pane(0), QString(), QStringLiteral("Que hacer:"),
                         e.pane(1), QString(), QStringLiteral("Que no hacer:"), e.pane(2),
                         impresion ? QString() : kBlanco});
}

// Field 1 is the event and fields 2 to 4 are the three sections, each block closed by a separator.
QStringList LineasPrimerosAuxiliosTodo(const Filas& filas)
{
    QStringList l{kBlanco, QStringLiteral("Primeros auxilios"), kBlanco};
    for (const Fila& f : filas)
        l << kBlanco << Separador() << QStringLiteral("Suceso:") << Campo(f, 1) << Separador()
          << QStringLiteral("Introducción:") << Campo(f, 2) << Separador() << QStringLiteral("Que hacer:")
          << Campo(f, 3) << Separador() << QStringLiteral("Que no hacer:") << Campo(f, 4) << Separador();
    return PartirLineas(l);
}

// guiones(26) underlines the 26-character title, and the closing rule is 9 hyphens. Printing puts
// a blank before the rule; saving puts an empty line there.
QStringList LineasMentiras(const EstadoGuia& e, bool impresion)
{
    return PartirLineas({QStringLiteral("100 Mentiras del automóvil"), guiones(26), kBlanco, e.seleccion, e.pane(0),
                         impresion ? kBlanco : QString(), guiones(9)});
}

QStringList LineasSOS(const EstadoGuia& e, bool impresion)
{
    // Same layout as LineasMentiras; the 9 hyphens under the title match the 9 characters of "SOS
    // Viaje".
    return PartirLineas({QStringLiteral("SOS Viaje"), guiones(9), kBlanco, e.seleccion, e.pane(0),
                         impresion ? kBlanco : QString(), guiones(9)});
}

// The filter carries the fault kind and the selection the symptom; causes and solution are panes 0
// and 1.
QStringList LineasMecanico(const EstadoGuia& e)
{
    return PartirLineas({kBlanco, QStringLiteral("Mecanico virtual"), kBlanco, kBlanco,
                         QStringLiteral("Tipo de averia:"), e.filtro, kBlanco, QStringLiteral("Sintomas:"), e.seleccion,
                         kBlanco, QStringLiteral("Causas:"), e.pane(0), kBlanco, QStringLiteral("Solucion:"), e.pane(1),
                         kBlanco});
}

// Pane 0 holds the signs and pane 1 the consequences, in the form FilasPiezas puts them.
QStringList LineasPiezasMal(const EstadoGuia& e)
{
    return PartirLineas({QStringLiteral("Piezas en mal estado"), kBlanco, e.seleccion, kBlanco,
                         QStringLiteral("Sintomas en mal estado"), e.pane(0), kBlanco, QStringLiteral("Consecuencias"),
                         e.pane(1), kBlanco});
}

// Fifteen captions in screen order. LineasTelefonos pairs caption i with pane i.
QStringList RotulosTelefonos()
{
    return {QStringLiteral("Asistencia en ruta:"),    QStringLiteral("Información tráfico:"),
            QStringLiteral("RAC Asistencia:"),        QStringLiteral("Policia autonómica:"),
            QStringLiteral("Policia nacional:"),      QStringLiteral("Policia municipal:"),
            QStringLiteral("Guardia civil:"),         QStringLiteral("Información ciudadana:"),
            QStringLiteral("Hospital:"),              QStringLiteral("Bomberos:"),
            QStringLiteral("Cruz roja:"),             QStringLiteral("DYA:"),
            QStringLiteral("Oficina turismo:"),       QStringLiteral("Todas emergencias:"),
            QStringLiteral("ITV:")};
}

// Runs parallel to RotulosTelefonos: entry i is the ColumnaTelefonos index of the column shown
// under caption i. The order has 15 before 14 because the captions put tourist office before
// all-emergencies, while the column list has them the other way round.
QList<int> CamposTelefonos() { return {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16}; }

// Indices 0 and 1 are CODREG and PROVINCIA, which no caption shows. Any index outside 0 to 16
// gives an empty name.
QString ColumnaTelefonos(int campo)
{
    static const QStringList columnas{
        QStringLiteral("CODREG"),           QStringLiteral("PROVINCIA"),        QStringLiteral("RUTA"),
        QStringLiteral("TRAFICO"),          QStringLiteral("RAC"),              QStringLiteral("POLICIAAUTONOMICA"),
        QStringLiteral("POLICIANACIONAL"),  QStringLiteral("POLICIAMUNICIPAL"), QStringLiteral("GUARDIACIVIL"),
        QStringLiteral("INFORMACIONCIUDADANA"), QStringLiteral("HOSPITAL"),     QStringLiteral("BOMBEROS"),
        QStringLiteral("CRUZROJA"),         QStringLiteral("DYA"),              QStringLiteral("TODASEMERGENCIAS"),
        QStringLiteral("OFICINATURISMO"),   QStringLiteral("ITV")};
    return campo >= 0 && campo < columnas.size() ? columnas.at(campo) : QString();
}

QStringList LineasTelefonos(const EstadoGuia& e)
{
    // A title with the selected text, a blank, then one "caption - number" line per caption: 17
    // lines in all. Unlike the other builders, these lines are not split on breaks.
    QStringList l{QStringLiteral("Números de teléfono - ") + e.seleccion, kBlanco};
    const QStringList rotulos = RotulosTelefonos();
    for (int i = 0; i < rotulos.size(); ++i)
        l << rotulos.at(i) + QStringLiteral(" - ") + e.pane(i);
    return l;
}

// With saltoFinal the text ends in CR LF; without it the last line has no break. An empty list
// gives an empty string, or just CR LF.
QString TextoLineas(const QStringList& lineas, bool saltoFinal)
{
    QString t = lineas.join(QStringLiteral("\r\n"));
    if (saltoFinal)
        t += QStringLiteral("\r\n");
    return t;
}

// Built once on the first call and returned by reference. Only the first section sets saltoFinal.
const QList<SeccionPiezas>& SeccionesPiezas()
{
    static const QList<SeccionPiezas> s{
        {QStringLiteral("Amortiguadores"),
         {QStringLiteral("Tras pasar por un bache el coche tarda en estabilizarse y sigue rebotando."),
          QStringLiteral("Balanceo excesivo y dificultad para mantener una trayectoria circular en una carretera con curvas."),
          QStringLiteral("Fugas de aceite, deformaciones o abolladuras."),
          QStringLiteral("Se inclina mucho el morro al frenar.")},
         {QStringLiteral("Aumenta la distancia de frenado."),
          QStringLiteral("El aquaplaning aparece a menor velocidad."),
          QStringLiteral("Menor confort para los ocupantes."),
          QStringLiteral("Desgaste irregular de los neumáticos y del resto de elementos de la suspensión."),
          QStringLiteral("Menor control del vehículo, sobre todo en las curvas."),
          QStringLiteral("El ABS y los controles de estabilidad y de tracción pierden eficacia."),
          QStringLiteral("Mayor riesgo de pérdida de control en circulación sobre hielo y nieve.")},
         true},
        {QStringLiteral("Bateria"),
         {QStringLiteral("El coche arranca mal o no arranca."),
          QStringLiteral("Los bornes están sulfatados o hay fugas de ácido.")},
         {QStringLiteral("El coche no arranca o le cuesta mucho arrancar, sobre todo con frío.")}},
        {QStringLiteral("Bujias"),
         {QStringLiteral("Hay problemas en el encendido del coche."),
          QStringLiteral("Las bujías están sucias o desgastadas.")},
         {QStringLiteral("El vehiculo arranca mal."), QStringLiteral("Aumenta el consumo de combustible."),
          QStringLiteral("El motor tiene fallos de encendido.")}},
        {QStringLiteral("Correa de distribución"),
         {QStringLiteral("Apenas se nota durante el uso normal del coche.")},
         {QStringLiteral("La rotura de la correa de distribución es desastrosa: los pistones golpean y rompen las "
                         "válvulas que han quedado abiertas, lo que puede destrozar el motor por dentro.")}},
        {QStringLiteral("Escape"),
         {QStringLiteral("Excesivo ruido."), QStringLiteral("Se suelta alguna pieza."),
          QStringLiteral("Sale un humo denso excesivo.")},
         {QStringLiteral("Ruido excesivo."), QStringLiteral("Entran gases tóxicos en el interior del habitáculo."),
          QStringLiteral("Aumentan las emisiones contaminantes.")}},
        {QStringLiteral("Liquidos, aceite"),
         {QStringLiteral("Perdida de viscosidaz"), QStringLiteral("Color negruzco")},
         {QStringLiteral("Un aceite lleno de impurezas desgasta antes de tiempo las piezas del motor por las que pasa."),
          QStringLiteral("Un vehiculo sin aceite acaba gripandose.")}},
        {QStringLiteral("Liquidos, anticongelante"),
         {QStringLiteral("Nivel bajo o cambio de color.")},
         {QStringLiteral("Con temperaturas bajas puede congelarse un anticongelante que no esté en buen estado.")}},
        {QStringLiteral("Luces"),
         {QStringLiteral("No hay un aviso claro de que los faros van a fallar: se apagan de repente, aunque a veces "
                         "antes parpadean un poco."),
          QStringLiteral("Cuando se funde un intermitente, el otro parpadea mucho más deprisa.")},
         {QStringLiteral("Perdida de visibilidad.")}},
        {QStringLiteral("Neumáticos"),
         {QStringLiteral("El dibujo tiene una profundidad inferior a 1,6mm."),
          QStringLiteral("Desgaste irregular, o el coche se desvía hacia un lado al circular."),
          QStringLiteral("Golpes o deformaciones en el neumático."),
          QStringLiteral("Pérdidas de aire repetidas."),
          QStringLiteral("Vibraciones en el volante.")},
         {QStringLiteral("Una presión demasiado baja aumenta el consumo de combustible y desgasta antes el neumático."),
          QStringLiteral("Con un dibujo de menos de 1,6 mm aumenta el riesgo de aquaplaning, porque el agua no se evacua."),
          QStringLiteral("Un neumático desgastado aumenta el riesgo de reventón.")}},
        {QStringLiteral("Sistema de climatización"),
         {QStringLiteral("Sale mal olor por el ventilador."), QStringLiteral("La refrigeración/calor es insuficiente."),
          QStringLiteral("Aumenta el consumo de combustible.")},
         {QStringLiteral("Malos olores por bacterias, hongos y microorganismos que llegan al habitáculo."),
          QStringLiteral("La ventilación funciona mal, por ejemplo al desempañar los cristales.")}},
        {QStringLiteral("Sistema de frenos"),
         {QStringLiteral("El pedal recorre demasiado antes de empezar a frenar."),
          QStringLiteral("El pedal se nota demasiado blando."), QStringLiteral("El coche vibra al frenar."),
          QStringLiteral("El testigo de frenos se enciente."), QStringLiteral("Se oye un chirrido metálico agudo."),
          QStringLiteral("El nivel del líquido de frenos es bajo o las pastillas están desgastadas.")},
         {QStringLiteral("Alargamiento de la frenada."),
          QStringLiteral("Unas pastillas muy desgastadas desgastan los discos muy rápidamente.")}},
    };
    return s;
}

Filas FilasPiezas()
{
    Filas f;
    for (const SeccionPiezas& s : SeccionesPiezas())
        f << Fila{QString(), s.titulo, TextoLineas(s.sintomas, false), TextoLineas(s.consecuencias, s.saltoFinal)};
    return f;
}

QString TextoSinDireccion()
{
    return QStringLiteral("ERROR: No hay ninguna dirección de internet guardada para esta opción.");
}

// Only the first row whose field 0 is exactly estca01 counts, and its field 3 becomes url1.
// estca02 is taken only from the very next row. Without estca01, hayUrl1 stays false and both
// addresses stay empty, even when an estca02 row exists. hayUrl1 can be true with an empty url1
// when that row's field 3 is empty.
UrlsEstado CargarUrl(const Filas& datosUrl)
{
    UrlsEstado u;
    const int i = PrimeraFila(datosUrl, 0, QStringLiteral("estca01"));
    if (i < 0)
        return u;
    u.hayUrl1 = true;
    u.url1 = Campo(datosUrl.at(i), 3);
    if (i + 1 < datosUrl.size() && Campo(datosUrl.at(i + 1), 0) == QStringLiteral("estca02"))
        u.url2 = Campo(datosUrl.at(i + 1), 3);
    return u;
}

} // namespace kov::guias
