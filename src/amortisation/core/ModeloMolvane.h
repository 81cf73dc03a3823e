#pragma once
#include "amortisation/core/CalculoAmortizacion.h"
#include "amortisation/core/EntradasMolvane.h"
#include "amortisation/core/RegistroMolvane.h"
#include "base/Dialogos.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The diesel/petrol amortisation calculator without its window: the thirty
// inputs, the six results, the calculation, the checks and warnings, the
// data-entry modes, the data file and memories and the example cars. The
// window Molvane is a thin view over the one instance of the run,
// modeloMolvane(); the satellite windows read and write the inputs here,
// whether or not the window is open.
namespace kov::amortizacion {



class ModeloMolvane : public QObject {
    Q_OBJECT
public:
    // ---- Names --------------------------------------------------------
    // Control name of an input ("txtKMalano") and back.
    static QString nombreControl(Entrada e);
    static std::optional<Entrada> entradaPorNombre(const QString& nombreControl);
    // Whether the input is a combo box (txtInteres, txtInteresAnos,
    // txtInteresInversion, txtDuracion, txtKMalano, txtBeneficioMinimo).
    static bool esCombo(Entrada e);
    // Control name of a result label ("lblTotal") and back.
    static QString nombreResultado(Resultado r);
    static std::optional<Resultado> resultadoPorNombre(const QString& nombre);
    // The tooltip of an input (the wizard shows them as its questions).
    static QString ayudaControl(Entrada e);

    // ---- Inputs and results --------------------------------------------
    QString entrada(Entrada e) const;
    void ponerEntrada(Entrada e, const QString& texto);
    // By control name; an unknown name reads empty and writes nothing (false).
    QString entrada(const QString& nombreControl) const;
    bool ponerEntrada(const QString& nombreControl, const QString& texto);

    QString resultado(Resultado r) const;
    void ponerResultado(Resultado r, const QString& texto);

    // Whether a rate combo (Interes, InteresAnos, InteresInversion) is
    // enabled; the other inputs are always enabled.
    bool habilitada(Entrada e) const;
    void ponerHabilitada(Entrada e, bool si);

    // The two option boxes. Setting one to a different value runs its click
    // handler (ActivarX / DesactivarX), as a click on the window does.
    bool chkPideCredito() const { return chkPideCredito_; }
    bool chkInvierte() const { return chkInvierte_; }
    void ponerChkPideCredito(bool marcado);
    void ponerChkInvierte(bool marcado);
    // The click handlers themselves (the box already holds its new value).
    void chkPideCredito_Click();
    void chkInvierte_Click();

    // ---- Calculation (ProcesoCalcular and its steps) --------------------
    // The whole calculation; the outcome is in ErrorCalculo (0 completed,
    // -1 refused or failed). A refused or failed run sets the six results
    // to "0": none keeps a figure the current inputs did not produce.
    void ProcesoCalcular();
    // Sets the six results to "0".
    void BorrarResultado();

    // ---- Checks and resets ------------------------------------------------
    void VerificarComas();
    void PonerCeroEnVacios();
    bool ComprobarErroresNumericos(); // true = rejected (message shown)
    bool ComprobarErroresEntrada();   // true = rejected (message shown)
    void IniciarCampos();
    // The reset, asking first when PreguntarInicializar is on.
    void ProcesoInicializar();

    // ---- Warnings, options, data-entry modes, conversions ----------------
    void ProcesoMostrarAvisos();
    void DatosVisibles(const QString& modo);
    void EntradaDatosBasico();
    void EntradaDatosMedio();
    void EntradaDatosAvanzado();
    void ConvertirPesetasEuros();
    void ConvertirEurosPesetas();
    void ActivarInvierte();
    void DesactivarInvierte();
    void ActivarPideCredito();
    void DesactivarPideCredito();
    void ProcesoQuitarDecimales();

    // Which controls the data-entry mode shows (by control name: inputs,
    // their caption labels, the frame frmCreditoInversion and the result
    // rows). Controls not named here are always visible.
    bool controlVisible(const QString& nombreControl) const;
    // The names of every control the data-entry modes show or hide.
    static QStringList controlesDeModo();
    // The mode last passed to DatosVisibles.
    QString modoVisible() const { return modoVisible_; }
    // Ticks of the data-entry menu entries (menuBasico, menuMedio,
    // menuAvanzado): the mode last applied.
    bool menuBasico = false;
    bool menuMedio = false;
    bool menuAvanzado = false;
    // A data-entry menu entry or the configured mode: ticks the entry of
    // `modo` (none for another text) and runs its EntradaDatos procedure.
    void elegirModo(const QString& modo);

    // ---- Window life --------------------------------------------------------
    // Form_Load of the calculator: runs each time the window opens, or the
    // first time another window touches the calculator while it is closed.
    void FormLoad();
    bool cargado() const { return cargado_; }
    // Runs FormLoad when the calculator is not loaded.
    void asegurarCargado();
    // The window closed: the next opening runs FormLoad again.
    void descargar();
    // Applies the configuration record (data-entry mode, units, options,
    // minimum-gain list, caption).
    void PonerConfiguracion();
    // After the settings panel of the calculator closed: as PonerConfiguracion,
    // but the typed inputs stay when the data-entry mode did not change.
    void ReaplicarConfiguracion(const QString& modoAnterior);
    // The same, against the mode the window shows now (modoMarcado()).
    void ReaplicarConfiguracion();
    // The ticked data-entry entry: "Basico", "Medio", "Avanzado" or empty.
    QString modoMarcado() const;

    // Texts that follow the configured currency.
    QString titulo() const { return titulo_; }
    QString unidadMoneda() const; // "euros" or "pts"
    // The preset list of a combo box (empty for text boxes).
    QStringList listaValores(Entrada e) const;

    // The window that owns message boxes (the view sets it; may be null).
    // (A template so that the model needs no widget header: the window
    // passes itself, a complete type where it is called.)
    template <class Ventana>
    void setVentana(Ventana* w)
    {
        ventana_ = w;
        guardaVentana_ = w;
    }
    QWidget* ventana() const { return guardaVentana_ ? ventana_ : nullptr; }

    // ---- Data file and memories ---------------------------------------------
    void LeerDatos();
    void GuardarDatos();
    void LeerPonerDatosMemoria(int n);
    void PonerMemoriaMolvane();
    void GuardarMemoriaMolvane();
    void InicializarMemoriaMolvane();
    // The data-file path: NombreFicheroMolvane itself when chosen, else
    // joined to RutaAplicacion.
    QString rutaFicheroDatos() const;

    // Module variables of the record and the file choice.
    RegistroMolvane MemoriaMolvane;
    QString NombreFicheroMolvane = kFicheroMolvane;
    bool FicheroMolvaneElegido = false;
    bool MemoriaAplicada = false;

    // ---- Example cars ---------------------------------------------------------
    // Whole-euro text of a peseta amount: Int(PesetasAEuros(pesetas)).
    static QString textoEuroEntero(double pesetas);
    // A peseta amount of the examples in the configured currency: its
    // whole-euro text when Moneda is "Euros", else the peseta text.
    static QString importeEjemplo(double pesetas);
    void ProcesoEjemplo();
    void HacerEjemplo();
    // The default pair, as peseta texts (the load step's reset).
    void PonerEjemploPorDefecto();
    QString EjemploMarcaModeloDiesel;
    QString EjemploPrecioCocheDiesel;
    QString EjemploConsumoMedioDiesel;
    QString EjemploMarcaModeloGasolina;
    QString EjemploPrecioCocheGasolina;
    QString EjemploConsumoMedioGasolina;

    // ---- State of the calculation ---------------------------------------------
    int16_t ErrorCalculo = 0;       // 0 completed, -1 refused or failed
    bool ErrorEntrada = false;      // last plausibility check rejected
    bool ErrorNumerico = false;     // last numeric check rejected
    bool ConsumoPersonalizado = false;
    bool AvisosActivos = false;     // the window's copy of MostrarAvisos
    double TotalDiesel = 0.0;
    float TotalGasolina = 0.0f;

    // Longest car life the calculation accepts, in years; a longer one is
    // refused with the calculation's failure report.
    static constexpr double kDuracionMaxima = kDuracionMaximaAnos;

    // Fixed texts.
    static QString textoFalloCalculo(); // with the final period

    // Puts everything back as at program start (tests).
    void reiniciar();

signals:
    // Inputs, results, enabled states or option boxes changed.
    void cambiado();
    // The data-entry mode, the caption, units or lists changed.
    void configuracionCambiada();

private:
    friend ModeloMolvane& modeloMolvane();
    ModeloMolvane();
    void emitir();
    void ponerTitulo();
    // Inputs, results, ticks, mode, caption and units as the window is designed.
    void ponerDiseno();
    // An OK box over the window, which shows the current texts behind it.
    void mensaje(const QString& texto, ui::Icono icono = ui::Icono::Exclamacion);
    // A failure: its box, and the ERROR log entry without the final period.
    void informarFallo(const QString& texto);
    // The numeric check's message naming the inputs `rechazada` picks, in
    // the check's order; false (no message) when it picks none.
    bool avisarNoNumericos(const std::function<bool(Entrada)>& rechazada);
    template <std::size_t N>
    std::optional<std::array<double, N>> leerImportes(const Entrada (&cuales)[N]);
    template <typename F>
    void convertirMoneda(const char* proceso, F convertir);


    std::array<QString, NumEntradas> entradas_;
    std::array<QString, NumResultados> resultados_;
    bool habInteres_ = false, habInteresAnos_ = false, habInteresInversion_ = false;
    bool chkPideCredito_ = false, chkInvierte_ = false;
    QString modoVisible_;
    bool modoAplicado_ = false;
    QString unidad_;
    QString titulo_;
    bool cargado_ = false;
    bool cargando_ = false;
    int silencio_ = 0; // batches change signals
    // The window, and a guard that clears when it is destroyed.
    QWidget* ventana_ = nullptr;
    QPointer<QObject> guardaVentana_;
};

// The one calculator model of the run.
ModeloMolvane& modeloMolvane();

} // namespace kov::amortizacion
