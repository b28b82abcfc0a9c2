// The local maturities reports: headings, column titles, page breaks, the type subtotal and the
// blocks of totals by maturity type of the levels each break closes.
#include <QRadioButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/LineasInforme.h"

namespace ciinvendia_local_cpp {

const QString kRegla(130, QLatin1Char('_'));
// In the order of the types 1 to 5 and all 16 characters long, so the amounts appended to them
// line up.
const char* const kEtiquetas[] = {"TOT.PAGAR      :", "TOT.ENTREGAR   :", "TOT.COBRAR     :", "TOT.REVISAR    :",
                                  "TOT.INFORMAR   :"};

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Centrada(const QString& texto) { return CERUTINA::Centre(texto, 130); }

}  // namespace ciinvendia_local_cpp

// Common start of the three local runs. The state belongs to the object, so without this reset the
// sums and keys of an earlier run would enter the new report.
void CIINVENDIA::InicieReporteLocal(CorridaClasica& corrida) {
  local = EstadoLocal();
  isin = EstadoIsin();
  estado.LargoPagina = 55;
  gAnchoInforme = 130;
  gContadorLineas = 0;
  gContadorPaginas = 0;
  // The run counts in the same globals that the page tests read and ImprimaColumnasLocal adds to;
  // a separate counter would leave the page breaks blind.
  corrida.ContadorLineas = &gContadorLineas;
  corrida.ContadorPaginas = &gContadorPaginas;
  corrida.LineasEnBlancoVisor = 0;
  corrida.LleneEncabezado = [this] { LleneEncabezadoLocal(); };
}

// The first row's keys, type included, so the first pass through the loop sees no change and
// closes nothing.
void CIINVENDIA::TomeClavesLocal() {
  using ciinvendia_local_cpp::Columna;
  local.DepositanteActual = Columna(7);
  local.SucursalActual = Columna(8);
  local.CustodiaActual = Columna(12);
  local.DescripcionCustodia = Columna(11);
  local.SubcustodiaActual = Columna(13);
  local.MonedaActual = Columna(21);
  local.NombreMonedaActual = Columna(22);
  local.LugarActual = Columna(24);
  local.TipoActual = Columna(19);
}

QString CIINVENDIA::LineaFechaLocal() const {
  const QString f = FechaUltimaGeneracion;
  // An empty or malformed date gives a month of 0 or another value outside 1 to 12; the name is
  // then left blank instead of being looked up.
  const int mes = f.mid(3, 2).toInt();
  return ciinvendia_local_cpp::Centrada(QStringLiteral("VENCIMIENTO DIARIO DEL ") + f.left(2) + QStringLiteral(" DE ") +
                                        (mes >= 1 && mes <= 12 ? CERUTINA::DevuelvaNombreMes(mes).toUpper() : QString()) +
                                        QStringLiteral(" DE ") + f.mid(6, 4));
}

void CIINVENDIA::LleneEncabezadoLocal() {
  using ciinvendia_local_cpp::Centrada;
  using ciinvendia_local_cpp::Columna;
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = LineaFechaLocal();
  gEncabezado2 = Centrada(QStringLiteral("LUGAR DE CUSTODIA: ") + Columna(24) + QStringLiteral(" - ") + Columna(25));
  gEncabezado3 = Centrada(QStringLiteral("MONEDA: ") + Columna(21) + QLatin1Char(' ') + Columna(22));
  // Custody comes from the saved keys, the other lines from the current row. The two agree once
  // the closes have moved the keys on, which is why the page for the next rows is opened after
  // them.
  gEncabezado4 = Centrada(QStringLiteral("CUSTODIA: ") + local.CustodiaActual + QStringLiteral(" - ") +
                          local.SubcustodiaActual + QStringLiteral("  ") + local.DescripcionCustodia);
  gEncabezado5 = Centrada(QStringLiteral("DEPOSITANTE: ") + Columna(7) + QStringLiteral(" - ") + Columna(8) +
                          QLatin1Char(' ') + Columna(6));
}

void CIINVENDIA::LleneEncabezadoCustodia() {
  // Goes first because it clears all the headings; the custody line would be lost the other way
  // round.
  LleneEncabezadoMoneda();
  gEncabezado4 = ciinvendia_local_cpp::Centrada(QStringLiteral("CUSTODIA: ") + local.CustodiaActual +
                                                QStringLiteral(" - ") + local.SubcustodiaActual);
}

void CIINVENDIA::LleneEncabezadoMoneda() {
  using ciinvendia_local_cpp::Centrada;
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = LineaFechaLocal();
  // Printed from the saved keys: when a totals page opens, the current row already belongs to the
  // next group.
  gEncabezado2 = Centrada(QStringLiteral("LUGAR DE CUSTODIA: ") + local.LugarActual);
  gEncabezado3 = Centrada(QStringLiteral("MONEDA: ") + local.MonedaActual + QLatin1Char(' ') + local.NombreMonedaActual);
}

// Three lines that count as five.
void CIINVENDIA::ImprimaColumnasLocal(CorridaClasica& corrida) {
  // The first rule is written uncounted, 3 is added by hand, and the other two lines count
  // themselves: 0 + 3 + 1 + 1 = 5.
  corrida.Escriba(ciinvendia_local_cpp::kRegla, false);
  gContadorLineas += 3;
  corrida.Escriba(QStringLiteral("   TITULO    No. OPERACIO   No. TITULO No. AMORTIZ.    No. CUPON VENC  VENCIMIENT       "
                                 " VALOR FACIAL  TIPO      VALOR CANCELACION"));
  corrida.Escriba(ciinvendia_local_cpp::kRegla);
}

// The heading is filled through a callback, so it must be in place before NuevaPagina. It stays
// installed for later pages, and after a totals page NuevaPaginaLocal has to put the row heading
// back.
void CIINVENDIA::SaltePaginaImpresora(CorridaClasica& corrida, void (CIINVENDIA::*llene)()) {
  corrida.LineasEnBlancoVisor = 0;
  corrida.LleneEncabezado = [this, llene] { (this->*llene)(); };
  corrida.NuevaPagina(NombreForma());
}

void CIINVENDIA::AvancePaginaLocal(CorridaClasica& corrida) {
  if (gContadorLineas > estado.LargoPagina) NuevaPaginaLocal(corrida);
}

void CIINVENDIA::NuevaPaginaLocal(CorridaClasica& corrida) {
  SaltePaginaImpresora(corrida, &CIINVENDIA::LleneEncabezadoLocal);
  ImprimaColumnasLocal(corrida);
}

// Opened before the custody keys change, so its heading names the custody being totalled. A totals
// page has a rule and no column titles.
void CIINVENDIA::NuevaPaginaCustodia(CorridaClasica& corrida) {
  SaltePaginaImpresora(corrida, &CIINVENDIA::LleneEncabezadoCustodia);
  corrida.Escriba(ciinvendia_local_cpp::kRegla, false);
}

void CIINVENDIA::NuevaPaginaMoneda(CorridaClasica& corrida) {
  SaltePaginaImpresora(corrida, &CIINVENDIA::LleneEncabezadoMoneda);
  corrida.Escriba(ciinvendia_local_cpp::kRegla, false);
}

void CIINVENDIA::ImprimaSubtotalTipo(CorridaClasica& corrida) {
  AvancePaginaLocal(corrida);
  // Zero also means already printed: a row that changes both type and level comes here twice, and
  // the second call writes nothing.
  if (local.SubtotalTipo.EsCero()) return;
  corrida.Escriba(QString(98, QLatin1Char(' ')) + QStringLiteral("SUBTOTAL --> ") +
                  LineasInforme::Monto(local.SubtotalTipo, QStringLiteral("#,###,###,###,##0.00"), 18) +
                  QString(3, QLatin1Char(' ')));
  corrida.Escriba(ciinvendia_local_cpp::kRegla);
  local.SubtotalTipo = 0;
}

// Opens a block: an empty title and five labelled lines, to which each level appends its own
// column.
void CIINVENDIA::InicieBloqueTotales() {
  local.TituloBloque.clear();
  for (int t = 0; t < 5; ++t) local.LineasBloque[t] = QString::fromLatin1(ciinvendia_local_cpp::kEtiquetas[t]);
}

// Adds one level's column, 24 places of amount and 3 blanks, to the five lines. Branch and
// depositant stand side by side in this way: 16 + 27 + 27 = 70 characters.
void CIINVENDIA::AgregueMontos(EstadoLocal::Nivel nivel) {
  for (int t = 0; t < 5; ++t)
    local.LineasBloque[t] += LineasInforme::Monto(local.TotalesNivel[nivel][t], QStringLiteral("###,###,##0.00"), 24) +
                             QString(3, QLatin1Char(' '));
}

void CIINVENDIA::AgregueTotalSucursal() {
  // Appends to the title, so it relies on InicieBloqueTotales having run for this row.
  local.TituloBloque += QString(23, QLatin1Char(' ')) + QStringLiteral("Sucur: ") +
                        CERUTINA::AjusteIzquierda(local.SucursalActual, 5) + QString(12, QLatin1Char(' '));
  AgregueMontos(EstadoLocal::Sucursal);
}

void CIINVENDIA::AgregueTotalDepositante() {
  local.TituloBloque += QStringLiteral("   Depos: ") + CERUTINA::AjusteIzquierda(local.DepositanteActual, 5);
  AgregueMontos(EstadoLocal::Depositante);
}

void CIINVENDIA::AgregueTotalSubcustodia() {
  // Assigns the title instead of appending, as the sub-custody comes first in its block; the
  // custody may follow beside it.
  local.TituloBloque = QString(24, QLatin1Char(' ')) + QStringLiteral("Sub Cust: ") +
                       CERUTINA::AjusteIzquierda(local.SubcustodiaActual, 5) + QString(12, QLatin1Char(' '));
  AgregueMontos(EstadoLocal::Subcustodia);
}

void CIINVENDIA::AgregueTotalCustodia() {
  local.TituloBloque += QStringLiteral("Custodia: ") + CERUTINA::AjusteIzquierda(local.CustodiaActual, 5) +
                        QStringLiteral("  ");
  AgregueMontos(EstadoLocal::Custodia);
}

void CIINVENDIA::AgregueTotalMoneda() {
  local.TituloBloque = QString(15, QLatin1Char(' ')) + QStringLiteral("MONEDA: ") +
                       CERUTINA::AjusteIzquierda(local.MonedaActual, 2) + QStringLiteral(" - ") + local.NombreMonedaActual;
  AgregueMontos(EstadoLocal::Moneda);
}

// No page test before a block; nothing while it has no level yet.
void CIINVENDIA::ImprimaBloqueTotales(CorridaClasica& corrida) {
  // An empty title means that no level was added, though the labels are already in the lines.
  if (local.TituloBloque.trimmed().isEmpty()) return;
  for (const QString& l : local.LineasBloque)
    if (l.trimmed().isEmpty()) return;
  corrida.Escriba(local.TituloBloque);
  corrida.Escriba(QString());
  for (const QString& l : local.LineasBloque) corrida.Escriba(l);
  corrida.Escriba(ciinvendia_local_cpp::kRegla);
  corrida.Escriba(QStringLiteral(" "));
  corrida.Escriba(QStringLiteral(" "));
}

void CIINVENDIA::AcumuleLocal() {
  // As its masks write it: two places, halves away from zero.
  const ModUtil::NumeroDecimal monto = ModUtil::RedondeeDecimal(ModUtil::LeaNumeroInicial(ciinvendia_local_cpp::Columna(18)), 2);
  local.SubtotalTipo += monto;
  // A type outside 1 to 5 counts in the subtotal above but has no line in the level totals.
  const int tipo = ciinvendia_local_cpp::Columna(19).toInt();
  if (tipo < 1 || tipo > 5) return;
  // The amount goes into every level at once, so a close can clear its own level without carrying
  // anything up. An amount of 100.00 with type 3 adds to index 2 of each.
  for (auto& nivel : local.TotalesNivel) nivel[tipo - 1] += monto;
}

// Each close prints the group's old name: it runs before the key takes the row's.
void CIINVENDIA::CierreSucursal() {
  AgregueTotalSucursal();
  local.TotalesNivel[EstadoLocal::Sucursal] = {};
  local.SucursalActual = ciinvendia_local_cpp::Columna(8);
}

void CIINVENDIA::CierreDepositante() {
  AgregueTotalDepositante();
  local.TotalesNivel[EstadoLocal::Depositante] = {};
  local.DepositanteActual = ciinvendia_local_cpp::Columna(7);
}

void CIINVENDIA::CierreSubcustodia() {
  // Starts a second block; the one with branch and depositant has been printed by now and would
  // otherwise be repeated.
  InicieBloqueTotales();
  AgregueTotalSubcustodia();
  local.TotalesNivel[EstadoLocal::Subcustodia] = {};
  local.SubcustodiaActual = ciinvendia_local_cpp::Columna(13);
}

void CIINVENDIA::CierreCustodia() {
  AgregueTotalCustodia();
  local.TotalesNivel[EstadoLocal::Custodia] = {};
  // Code and description change together, because the row heading prints both from the saved
  // state.
  local.CustodiaActual = ciinvendia_local_cpp::Columna(12);
  local.DescripcionCustodia = ciinvendia_local_cpp::Columna(11);
}

void CIINVENDIA::CierreMonedaNivel() {
  InicieBloqueTotales();
  AgregueTotalMoneda();
  local.TotalesNivel[EstadoLocal::Moneda] = {};
  local.MonedaActual = ciinvendia_local_cpp::Columna(21);
  local.NombreMonedaActual = ciinvendia_local_cpp::Columna(22);
}

// Closes from the inside out in two blocks: branch and depositant on the current page, then the
// sub-custody on a page of its own, with the custody beside it when that ends too. The order keeps
// the old names in the headings and titles.
void CIINVENDIA::CierreHastaCustodia(CorridaClasica& corrida, bool custodia) {
  ImprimaSubtotalTipo(corrida);
  CierreSucursal();
  CierreDepositante();
  ImprimaBloqueTotales(corrida);
  NuevaPaginaCustodia(corrida);
  // Needed when just the sub-custody changes, since CierreCustodia, which also takes the
  // description, is then skipped.
  local.DescripcionCustodia = ciinvendia_local_cpp::Columna(11);
  CierreSubcustodia();
  if (custodia) CierreCustodia();
  ImprimaBloqueTotales(corrida);
}

void CIINVENDIA::VerifiqueCustodia(CorridaClasica& corrida) {
  using ciinvendia_local_cpp::Columna;
  // Widest change first, each case closing all the levels inside it. With custody and sub-custody
  // unchanged and a new depositant, branch and depositant are totalled and no custody page is
  // opened.
  if (Columna(12) != local.CustodiaActual) {
    CierreHastaCustodia(corrida, true);
  } else if (Columna(13) != local.SubcustodiaActual) {
    CierreHastaCustodia(corrida, false);
  } else if (Columna(7) != local.DepositanteActual) {
    ImprimaSubtotalTipo(corrida);
    CierreSucursal();
    CierreDepositante();
    ImprimaBloqueTotales(corrida);
  } else if (Columna(8) != local.SucursalActual) {
    ImprimaSubtotalTipo(corrida);
    CierreSucursal();
    ImprimaBloqueTotales(corrida);
  } else {
    // Nothing changed, so the row goes on along the same page; the other cases fall through to a
    // new one.
    return;
  }
  NuevaPaginaLocal(corrida);
}

void CIINVENDIA::CierreMoneda(CorridaClasica& corrida) {
  // The custody is closed even if the next currency has the same code, since its totals belong to
  // one currency.
  CierreHastaCustodia(corrida, true);
  NuevaPaginaMoneda(corrida);
  CierreMonedaNivel();
  ImprimaBloqueTotales(corrida);
  NuevaPaginaLocal(corrida);
}

void CIINVENDIA::CierreLugar(CorridaClasica& corrida) {
  CierreHastaCustodia(corrida, true);
  // Opened while place and currency are still the old ones, because the heading prints them from
  // the saved keys.
  NuevaPaginaMoneda(corrida);
  CierreMonedaNivel();
  ImprimaBloqueTotales(corrida);
  corrida.Escriba(QString());
  // Names the place that ends, so LugarActual takes the row's value after this line.
  corrida.Escriba(ciinvendia_local_cpp::Centrada(
      QStringLiteral("F I N    P A R A    E L    L U G A R    D E    C U S T O D I A:     ") +
      CERUTINA::AjusteIzquierda(local.LugarActual, 5)));
  local.LugarActual = ciinvendia_local_cpp::Columna(24);
}

void CIINVENDIA::FinReporteLocal(CorridaClasica& corrida) {
  // The last row may have left a printed block behind; without a fresh start the closing totals
  // would be appended to it.
  InicieBloqueTotales();
  CierreLugar(corrida);
}
