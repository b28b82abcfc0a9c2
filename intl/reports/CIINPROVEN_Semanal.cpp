// The weekly local maturities and their summary: state resets, page breaks, the summary's lines,
// issuer totals and macro-titles.
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/LineasInforme.h"

namespace ciinproven_semanal_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

}  // namespace ciinproven_semanal_cpp

// Breaks the page with headings filled afresh: for this one break the run's heading routine is
// replaced by one that calls llene before copying the headings. An empty llene is skipped, because
// calling an empty std::function throws.
void CIINPROVEN::SaltePaginaImpresora(CorridaClasica& corrida, const std::function<void()>& llene) {
  const auto anterior = corrida.LleneEncabezado;
  corrida.LineasEnBlancoVisor = 0;
  corrida.LleneEncabezado = [this, &llene] {
    if (llene) llene();
    CopieEncabezados();
  };
  corrida.NuevaPagina(NombreForma());
  // The temporary routine holds llene by reference, so it must not stay in the run after this
  // method returns.
  corrida.LleneEncabezado = anterior;
}

// The two routines are set from outside and are not part of the state to be cleared, so they are
// taken out before the reset and put back after it. The range report's start also resets the line
// counter and the page length.
void CIINPROVEN::InicieReporteSemanal(CorridaClasica& corrida) {
  InicieReporteRangos(corrida);
  const auto llene = std::move(semanal.LleneEncabezado);
  const auto totales = std::move(semanal.ImprimaTotales);
  semanal = EstadoSemanal();
  semanal.LleneEncabezado = llene;
  semanal.ImprimaTotales = totales;
}

// Every issuer and instrument starts on a page of its own.
void CIINPROVEN::VerifiqueEmisorSemanal(CorridaClasica& corrida) {
  using ciinproven_semanal_cpp::Columna;
  // The issuer and instrument form one key, so a change in either starts a new group.
  const QString clave = Columna(6) + Columna(7);
  if (clave == semanal.ClaveEmisorInstrumento) return;
  // Checked before the totals, which may therefore open a page of their own before the next
  // group's page.
  AvancePaginaSemanal(corrida);
  if (semanal.ImprimaTotales) semanal.ImprimaTotales();
  // The order matters: the totals are printed while they and the held names still belong to the
  // old group, and only then cleared.
  LimpieTotalesSemanal();
  SaltePaginaImpresora(corrida, semanal.LleneEncabezado);
  semanal.InstrumentoSemanal = Columna(7);
  semanal.EmisorSemanal = Columna(6);
  semanal.ClaveEmisorInstrumento = clave;
}

// A fresh page tells the totals not to open with a rule.
void CIINPROVEN::AvancePaginaSemanal(CorridaClasica& corrida) {
  if (estado.ContadorLineasProyeccion <= estado.LargoPagina) return;
  SaltePaginaImpresora(corrida, semanal.LleneEncabezado);
  // Seven underscores are enough to pass for a rule, since ImprimaReglaProyeccion looks only at
  // the fifth character.
  estado.LineaProyeccion = QString(7, QLatin1Char('_'));
}

void CIINPROVEN::LimpieTotalesSemanal() { semanal.TotalesSemanal = {}; }

// As in the weekly report, the heading routine outlives the reset of the summary's state.
void CIINPROVEN::InicieResumenSemanal(CorridaClasica& corrida) {
  InicieReporteRangos(corrida);
  const auto llene = std::move(resumen.LleneEncabezado);
  resumen = EstadoResumen();
  resumen.LleneEncabezado = llene;
}

void CIINPROVEN::AvancePaginaResumen(CorridaClasica& corrida) {
  if (estado.ContadorLineasProyeccion > estado.LargoPagina) SaltePaginaImpresora(corrida, resumen.LleneEncabezado);
}

// The date and the issuer show only on the first line of their groups.
void CIINPROVEN::ImprimaLineaResumen(CorridaClasica& corrida) {
  using LineasInforme::Monto;
  AvancePaginaResumen(corrida);
  QString linea;
  // The blanks take the place of the omitted text, 10 + 2 for the date and 5 + 2 for the issuer,
  // so the later columns do not move. The flags are only lowered here; whoever starts a group must
  // raise them.
  if (resumen.PrimeraLineaFecha) {
    linea += CERUTINA::AjusteIzquierda(resumen.FechaResumen, 10) + QStringLiteral("  ");
    resumen.PrimeraLineaFecha = false;
  } else {
    linea += QString(12, QLatin1Char(' '));
  }
  if (resumen.PrimeraLineaEmisor) {
    linea += CERUTINA::AjusteIzquierda(resumen.EmisorResumen, 5) + QStringLiteral("  ");
    resumen.PrimeraLineaEmisor = false;
  } else {
    linea += QString(7, QLatin1Char(' '));
  }
  linea += CERUTINA::AjusteIzquierda(resumen.InstrumentoResumen, 5) + QStringLiteral("  ");
  for (const auto* monto : {&resumen.TitulosResumen, &resumen.CuponesResumen, &resumen.AmortizacionesResumen})
    linea += Monto(*monto, QStringLiteral("##,###,##0.00"), 13) + QLatin1Char(' ');
  linea += Monto(resumen.TotalResumen, QStringLiteral("#,###,###,###,##0.00"), 20) + QLatin1Char(' ');
  Escriba(corrida, linea);
}

// Moved to a new page when fewer than its three lines are left.
void CIINPROVEN::ImprimaTotalEmisor(CorridaClasica& corrida) {
  // With 55 lines to a page, a count of 52 still fits the blank line, the total and the rule, 52 +
  // 3 = 55; a count of 53 moves them.
  if (estado.LargoPagina < estado.ContadorLineasProyeccion + 3) SaltePaginaImpresora(corrida, resumen.LleneEncabezado);
  const QString margen(36, QLatin1Char(' '));
  Escriba(corrida, QString());
  Escriba(corrida, margen + QStringLiteral("TOTAL PARA EL EMISOR : ") + resumen.EmisorResumen + QStringLiteral("   ") +
                       LineasInforme::Monto(resumen.TotalEmisor, QStringLiteral("###,###,###,###,##0.00"), 22));
  // As long as the line above with a five-character issuer: 23 + 5 + 3 + 22 = 53.
  Escriba(corrida, margen + QString(53, QLatin1Char('_')));
}

void CIINPROVEN::AgregueMacro(CorridaClasica& corrida) {
  resumen.MacrosPendientes.push_back({resumen.MacroActual, resumen.MontoMacroTitulo, resumen.MontoMacroCupon});
  // The whole pending list is counted and then printed, so it must be emptied at the end or its
  // entries would be counted and printed again with the next one.
  resumen.TotalMacros += static_cast<int>(resumen.MacrosPendientes.size());
  ImprimaMacros(corrida);
  LimpieMacros();
}

void CIINPROVEN::ImprimaMacros(CorridaClasica& corrida) {
  using LineasInforme::Monto;
  for (const auto& macro : resumen.MacrosPendientes) {
    AvancePaginaResumen(corrida);
    // The 88 blanks pass under the summary line up to the end of its total, and the rest fills the
    // page width: 88 + 12 + 1 + 14 + 1 + 14 = 130.
    Escriba(corrida, QString(88, QLatin1Char(' ')) +
                         CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(macro.numero, QStringLiteral("############")), 12) +
                         QLatin1Char(' ') + Monto(macro.titulo, QStringLiteral("###,###,##0.00"), 14) + QLatin1Char(' ') +
                         Monto(macro.cupon, QStringLiteral("###,###,##0.00"), 14));
  }
}

// Leaves TotalMacros alone, as that count runs on over all the groups.
void CIINPROVEN::LimpieMacros() {
  resumen.MacrosPendientes.clear();
  resumen.MacroActual.clear();
  resumen.MontoMacroTitulo = 0;
  resumen.MontoMacroCupon = 0;
}

// For a change of issuer: the line's amounts and the issuer's total. LimpieLineaResumen alone
// keeps the issuer's total for the lines still to come.
void CIINPROVEN::LimpieTotalesResumen() {
  LimpieLineaResumen();
  resumen.TotalEmisor = 0;
}

void CIINPROVEN::LimpieLineaResumen() {
  resumen.TitulosResumen = 0;
  resumen.CuponesResumen = 0;
  resumen.AmortizacionesResumen = 0;
  resumen.TotalResumen = 0;
}
