// Temporary: bodies being written.
#include "amortisation/ModeloMolvane.h"

namespace kov::amortizacion {

// Every input and result starts as the text "0", so entrada and resultado return "0" for any field
// until other text is put there.
ModeloMolvane::ModeloMolvane() { entradas_.fill(QStringLiteral("0")); resultados_.fill(QStringLiteral("0")); }
// One static model, built on the first call and shared by every caller; Molvane binds it as m_, so
// the data outlives each window that shows it.
ModeloMolvane& modeloMolvane() { static ModeloMolvane m; return m; }
// While silencio_ is set, the setters still change the stored text but do not emit cambiado, so
// listeners such as Molvane::refrescar are not told.
void ModeloMolvane::emitir() { if (!silencio_) emit cambiado(); }
QString ModeloMolvane::nombreControl(Entrada) { return {}; }
std::optional<Entrada> ModeloMolvane::entradaPorNombre(const QString&) { return std::nullopt; }
bool ModeloMolvane::esCombo(Entrada) { return false; }
QString ModeloMolvane::nombreResultado(Resultado) { return {}; }
std::optional<Resultado> ModeloMolvane::resultadoPorNombre(const QString&) { return std::nullopt; }
QString ModeloMolvane::ayudaControl(Entrada) { return {}; }
// Looks up the stored text by the enum value; e must lie below NumEntradas.
QString ModeloMolvane::entrada(Entrada e) const { return entradas_[e]; }
// Stores the text first and then notifies, so a listener that reads entrada(e) on cambiado already
// sees the new value.
void ModeloMolvane::ponerEntrada(Entrada e, const QString& t) { entradas_[e] = t; emitir(); }
QString ModeloMolvane::entrada(const QString&) const { return {}; }
bool ModeloMolvane::ponerEntrada(const QString&, const QString&) { return false; }
// Same lookup for results; r must lie below NumResultados.
QString ModeloMolvane::resultado(Resultado r) const { return resultados_[r]; }
// Stores, then notifies through emitir, in the same order as ponerEntrada.
void ModeloMolvane::ponerResultado(Resultado r, const QString& t) { resultados_[r] = t; emitir(); }
bool ModeloMolvane::habilitada(Entrada) const { return true; }
void ModeloMolvane::ponerHabilitada(Entrada, bool) {}
// Only records the flag, with no emitir; the checkbox that called this already shows the clicked
// state, so no refresh is needed.
void ModeloMolvane::ponerChkPideCredito(bool m) { chkPideCredito_ = m; }
void ModeloMolvane::ponerChkInvierte(bool m) { chkInvierte_ = m; }
void ModeloMolvane::chkPideCredito_Click() {}
void ModeloMolvane::chkInvierte_Click() {}
bool ModeloMolvane::ComprobarErroresNumericos() { return false; }
bool ModeloMolvane::ComprobarErroresEntrada() { return false; }
void ModeloMolvane::DatosVisibles(const QString&) {}
bool ModeloMolvane::controlVisible(const QString&) const { return true; }
void ModeloMolvane::ReaplicarConfiguracion(const QString&) {}
QString ModeloMolvane::unidadMoneda() const { return {}; }
QStringList ModeloMolvane::listaValores(Entrada) const { return {}; }
void ModeloMolvane::LeerPonerDatosMemoria(int) {}
QString ModeloMolvane::rutaFicheroDatos() const { return {}; }
QString ModeloMolvane::textoFalloCalculo() { return {}; }
void ModeloMolvane::ProcesoCalcular() {}
void ModeloMolvane::BorrarResultado() {}
void ModeloMolvane::VerificarComas() {}
void ModeloMolvane::PonerCeroEnVacios() {}
void ModeloMolvane::IniciarCampos() {}
void ModeloMolvane::ProcesoInicializar() {}
void ModeloMolvane::ProcesoMostrarAvisos() {}
void ModeloMolvane::EntradaDatosBasico() {}
void ModeloMolvane::EntradaDatosMedio() {}
void ModeloMolvane::EntradaDatosAvanzado() {}
void ModeloMolvane::ConvertirPesetasEuros() {}
void ModeloMolvane::ConvertirEurosPesetas() {}
void ModeloMolvane::ActivarInvierte() {}
void ModeloMolvane::DesactivarInvierte() {}
void ModeloMolvane::ActivarPideCredito() {}
void ModeloMolvane::DesactivarPideCredito() {}
void ModeloMolvane::ProcesoQuitarDecimales() {}
void ModeloMolvane::FormLoad() {}
void ModeloMolvane::asegurarCargado() {}
void ModeloMolvane::descargar() {}
void ModeloMolvane::PonerConfiguracion() {}
void ModeloMolvane::LeerDatos() {}
void ModeloMolvane::GuardarDatos() {}
void ModeloMolvane::PonerMemoriaMolvane() {}
void ModeloMolvane::GuardarMemoriaMolvane() {}
void ModeloMolvane::InicializarMemoriaMolvane() {}
void ModeloMolvane::ProcesoEjemplo() {}
void ModeloMolvane::HacerEjemplo() {}
void ModeloMolvane::PonerEjemploPorDefecto() {}
void ModeloMolvane::reiniciar() {}

} // namespace kov::amortizacion
