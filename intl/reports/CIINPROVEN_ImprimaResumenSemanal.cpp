// The weekly local maturity summary: one line per date, issuer and instrument, the issuer totals,
// the macro-title lists of instruments written in lower case and the closing count of macro and
// physical items, or the rows to "RESUMSEMANAL.TXT".
#include <QLineEdit>
#include <algorithm>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "platform/ui/Mensajes.h"

namespace ciinproven_imprima_resumen_semanal_cpp {

// Condenses the weekly maturities by control breaks: CambieGrupoResumen compares a row with the
// keys held in resumen and prints the group that ended, then AcumuleResumen adds the row to the
// group now open. A group is printed only when a later row differs from it, so CierreResumen has
// to close the last one after the loop. Rows must arrive together by date, issuer and instrument,
// or a group would be printed in pieces. For the file destination the columns go out as they are,
// without these totals.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
bool Positivo(int n) { return ModUtil::LeaNumeroInicial(Columna(n)) > ModUtil::NumeroDecimal(); }
// Pads a title number to twelve digits, "123" to "000000000123", so that two spellings of one
// number compare equal. An empty number stays empty, which AcumuleResumen relies on to tell that
// no title is open.
QString Titulo(const QString& numero) {
  return numero.isEmpty() ? QString() : ModUtil::FormateeConMascara(numero, QStringLiteral("000000000000"));
}
QString Cuenta(const char* nombre, int cantidad) {
  return QString::fromUtf8(nombre) + QLatin1Char('(') + QString::number(cantidad) + QStringLiteral(") ");
}

}  // namespace ciinproven_imprima_resumen_semanal_cpp

bool CIINPROVEN::ImprimaResumenSemanal(const CIINPROVEN_Parametros& p) {
  using ciinproven_imprima_resumen_semanal_cpp::Columna;
  // Prepares the run before giving its statement. The heading callback is set first because later
  // pages need the heading filled again.
  const auto sentencia = [&](CorridaClasica& corrida) {
    resumen.LleneEncabezado = [this] { LleneEncabezadoResumen(); };
    InicieResumenSemanal(corrida);
    return SentenciaSemanal(p, "sp_CUST_resumen_venc_semanal");
  };
  const ArchivoCorrida archivo{"RESUMSEMANAL.TXT",
                             QStringLiteral("Fecha Vencimiento,Emisor,Instrumento,Valor Facial,Numero Titulo,Cupon,"
                                            "Amortizacion,Lugar de Custodia"),
                             [] { return ColumnasConComas({1, 2, 3, 4, 5, 6, 7, 10}); }};
  return CorraLocal(p, sentencia, archivo, [this](CorridaClasica& corrida) {
    // The first row is already loaded here. Taking its keys before the loop keeps
    // CambieGrupoResumen from seeing a change on that row and printing an empty group.
    resumen.FechaResumen = Columna(1).trimmed();
    resumen.EmisorResumen = Columna(2).trimmed();
    resumen.InstrumentoResumen = Columna(3).trimmed();
    LleneEncabezadoResumen();
    corrida.Encabece(NombreForma());
    do {
      // The break goes before the sum: the other way round, the first row of a new group would be
      // counted in the totals of the old one.
      CambieGrupoResumen(corrida);
      AcumuleResumen();
    } while (Funciones_Varias::HayFila());
    CierreResumen(corrida);
  });
}

// The row's breaks, the first that applies: date, issuer, instrument.
void CIINPROVEN::CambieGrupoResumen(CorridaClasica& corrida) {
  using ciinproven_imprima_resumen_semanal_cpp::Columna;
  const QString instrumento = Columna(3).trimmed();
  // Counts rows, not distinct instruments: three rows of an instrument in capitals add 3.
  if (instrumento == instrumento.toUpper()) ++resumen.Fisicos;
  const bool otraFecha = Columna(1).trimmed() != resumen.FechaResumen;
  // A new date closes the issuer too, even when the issuer's code is the same on both dates.
  if (otraFecha || Columna(2).trimmed() != resumen.EmisorResumen) {
    // The three closing pieces run while resumen still holds the old keys and sums; the keys are
    // replaced only after them. CierreMacros, for one, decides by the instrument that is ending.
    ImprimaLineaResumen(corrida);
    CierreMacros(corrida);
    ImprimaTotalEmisor(corrida);
    resumen.PrimeraLineaEmisor = true;
    if (otraFecha) resumen.PrimeraLineaFecha = true;
    LimpieTotalesResumen();
    resumen.FechaResumen = Columna(1).trimmed();
    resumen.EmisorResumen = Columna(2).trimmed();
    resumen.InstrumentoResumen = instrumento;
  } else if (instrumento != resumen.InstrumentoResumen) {
    ImprimaLineaResumen(corrida);
    CierreMacros(corrida);
    // Only the instrument's line is cleared, since the issuer goes on and its total is not due
    // yet.
    LimpieLineaResumen();
    resumen.InstrumentoResumen = instrumento;
  }
}

// The titles gathered for a macro group, listed with the one being gathered.
void CIINPROVEN::CierreMacros(CorridaClasica& corrida) {
  const QString& instrumento = resumen.InstrumentoResumen;
  // A name with any capital letter is not a macro-title and has no list to print.
  if (instrumento != instrumento.toLower()) return;
  // The last title is still in MacroActual, as AcumuleResumen moves it to the pending list only
  // when another title arrives. A group with a single title therefore has an empty list and must
  // still be printed.
  if (!resumen.MacrosPendientes.empty() || !resumen.MacroActual.isEmpty()) AgregueMacro(corrida);
}

void CIINPROVEN::CierreResumen(CorridaClasica& corrida) {
  using ciinproven_imprima_resumen_semanal_cpp::Cuenta;
  ImprimaLineaResumen(corrida);
  CierreMacros(corrida);
  ImprimaTotalEmisor(corrida);
  // A physical count below zero is taken as 0, and the total uses that corrected figure: 4 macros
  // and -1 physical give a total of 4.
  const int macros = resumen.TotalMacros, fisicos = std::max(resumen.Fisicos, 0);
  FinDelReporte(corrida, QStringLiteral(" RESUMEN: ") + Cuenta("Macros:", macros) + Cuenta("Físicos:", fisicos) +
                             Cuenta("Total:", macros + fisicos));
  FinDelReporte(corrida, QStringLiteral(" *** Fin del Reporte *** "));
}

void CIINPROVEN::LleneEncabezadoResumen() {
  using ciinproven_imprima_resumen_semanal_cpp::Columna;
  // The heading can be filled again from the callback, which receives no parameters, so they are
  // read from ultimos_; the custody place comes from the row loaded at that moment.
  const CIINPROVEN_Parametros& p = ultimos_;
  auto& e = estado.EncabezadosProyeccion;
  e.fill(QString());
  e[0] = QStringLiteral("R E S U M E N  D E L  V E N C I M I E N T O  S E M A N A L");
  e[1] = QStringLiteral(" DEL ") + PeriodoSemanal(p.txDesde, p.txHasta);
  e[2] = QStringLiteral("EN LA MONEDA DE: ") + txNombreMoneda->text().trimmed();
  e[3] = QStringLiteral("LUGAR DE CUSTODIA: ") + Columna(10).trimmed() + QStringLiteral(" - ") + Columna(11).trimmed();
  // Only the four title lines are centred. The column titles in 8 and 9 must keep their positions
  // above the figures.
  for (int i = 0; i < 4; ++i) e[i] = CERUTINA::Centre(e[i], 130);
  e[8] = QStringLiteral(" FECHA DE   EMISOR INSTRU        TOTAL         TOTAL     TOTAL                 TOTAL      NUMERO "
                        "DE       TOTAL     TOTAL INTERES.");
  e[9] = QStringLiteral("VENCIMIENTO                     TITULOS       CUPONES AMORTIZACION.         VALOR FACIAL    "
                        "TITULO        TITULO        TITULO  ");
}

// Amortisation rows count in a macro-title's title sum.
void CIINPROVEN::AcumuleResumen() {
  using namespace ciinproven_imprima_resumen_semanal_cpp;
  // Rounding to two places before adding makes the line, the issuer total and the macro amounts
  // sum the same figures.
  const ModUtil::NumeroDecimal facial = ModUtil::RedondeeDecimal(ModUtil::LeaNumeroInicial(Columna(4)), 2);
  // Amortisation is tested before coupon, so a row with both numbers goes to the amortisation sum
  // alone.
  const bool cupon = Positivo(6);
  (Positivo(7) ? resumen.AmortizacionesResumen : cupon ? resumen.CuponesResumen : resumen.TitulosResumen) += facial;
  resumen.TotalResumen += facial;
  resumen.TotalEmisor += facial;
  if (resumen.InstrumentoResumen != resumen.InstrumentoResumen.toLower()) return;
  const QString titulo = Titulo(Columna(5).trimmed());
  const bool mismoGrupo =
      Columna(2).trimmed() == resumen.EmisorResumen && Columna(3).trimmed() == resumen.InstrumentoResumen;
  // A new title number files the open one with its amounts. Title 5 with a face of 1000 and a
  // coupon of 50, followed by title 6, leaves {000000000005, 1000, 50} pending and opens title 6.
  if (mismoGrupo && titulo != Titulo(resumen.MacroActual)) {
    if (!resumen.MacroActual.isEmpty())
      resumen.MacrosPendientes.push_back({Titulo(resumen.MacroActual), resumen.MontoMacroTitulo, resumen.MontoMacroCupon});
    resumen.MacroActual = titulo;
    resumen.MontoMacroTitulo = cupon ? ModUtil::NumeroDecimal() : facial;
    resumen.MontoMacroCupon = cupon ? facial : ModUtil::NumeroDecimal();
    // The row's amount has already been used as the opening value; going on would add it twice.
    return;
  }
  (cupon ? resumen.MontoMacroCupon : resumen.MontoMacroTitulo) += facial;
}
