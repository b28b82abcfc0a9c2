// The local maturities by ISIN: heading, group line, column titles, page breaks, the group test
// of every row and the account subtotals and ISIN totals.
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/LineasInforme.h"

namespace ciinvendia_isin_cpp {

// Trimmed here, unlike the helpers of the same name in the report's row code, so keys compare
// without regard to padding.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
// Column 3, DD/MM/YYYY, as YYYYMMDD.
QString FechaFila() {
  // Read untrimmed and cut by position: 05/03/2024 becomes 20240305.
  const QString f = Funciones_Varias::DevuelvaColumna(3);
  return f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2);
}
const QString kMascara = QStringLiteral("###,###,###,###,##0.00");

}  // namespace ciinvendia_isin_cpp

// Takes the first row's keys, so that VerifiqueGrupoIsin finds no change on that row and prints no
// empty totals. The depositant is kept in the local state, the other keys in the ISIN state.
void CIINVENDIA::TomeClavesIsin() {
  using ciinvendia_isin_cpp::Columna;
  local.DepositanteActual = Columna(1);
  isin.CuentaActual = Columna(10);
  isin.IsinActual = Columna(7);
  isin.FechaIsinActual = ciinvendia_isin_cpp::FechaFila();
}

void CIINVENDIA::LleneEncabezadoIsin() {
  // Clears the heading lines the other reports fill, since just the first is used here.
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = LineaFechaLocal();
}

void CIINVENDIA::EscribaGrupoIsin(CorridaClasica& corrida) {
  const QString& f = isin.FechaIsinActual;
  // Turns the saved 20240305 back into 05/03/2024. It prints the saved keys and not the row, so
  // callers must bring the keys up to date first.
  corrida.Escriba(CERUTINA::Centre(local.DepositanteActual + QLatin1Char(' ') + f.mid(6, 2) + QLatin1Char('/') +
                                       f.mid(4, 2) + QLatin1Char('/') + f.left(4),
                                   130));
}

void CIINVENDIA::PrimeraPaginaIsin(CorridaClasica& corrida) {
  // Has to be set before Encabece, or the first page would carry the heading InicieReporteLocal
  // installed.
  corrida.LleneEncabezado = [this] { LleneEncabezadoIsin(); };
  corrida.Encabece(NombreForma());
  EscribaGrupoIsin(corrida);
  ImprimaColumnasIsin(corrida);
}

void CIINVENDIA::ImprimaColumnasIsin(CorridaClasica& corrida) {
  const QString regla(130, QLatin1Char('_'));
  corrida.Escriba(regla);
  corrida.Escriba(QStringLiteral("EMISO INSTR    SERIE         ISIN      TASA  PER CUENTA CUSTO    CUPON       AMORTIZ.  "
                                 "        VALOR FACIAL VALOR CANCELACION MON "));
  corrida.Escriba(regla);
}

void CIINVENDIA::AvancePaginaIsin(CorridaClasica& corrida) {
  // The test is strictly greater: with a length of 55, a row still prints at count 55 and the page
  // turns at 56.
  if (gContadorLineas > estado.LargoPagina) NuevaPaginaIsin(corrida);
}

void CIINVENDIA::NuevaPaginaIsin(CorridaClasica& corrida) {
  SaltePaginaImpresora(corrida, &CIINVENDIA::LleneEncabezadoIsin);
  corrida.Escriba(QString(130, QLatin1Char(' ')));
  EscribaGrupoIsin(corrida);
  ImprimaColumnasIsin(corrida);
}

// A new date or depositant starts a page; a new ISIN repeats the group line and the titles.
void CIINVENDIA::VerifiqueGrupoIsin(CorridaClasica& corrida) {
  using ciinvendia_isin_cpp::Columna;
  // Outermost change first. The close moves the date and depositant keys to the new row, so the
  // page opened after it shows the new group.
  if (ciinvendia_isin_cpp::FechaFila() != isin.FechaIsinActual || Columna(1) != local.DepositanteActual) {
    CierreFechaDepositante(corrida);
    NuevaPaginaIsin(corrida);
  } else if (Columna(7) != isin.IsinActual) {
    CierreIsin(corrida);
    EscribaGrupoIsin(corrida);
    ImprimaColumnasIsin(corrida);
  } else if (Columna(10) != isin.CuentaActual) {
    // A new account within the same ISIN gets its subtotal and goes on under the same titles.
    CierreCuenta(corrida);
  }
  // Rounded row by row, so the total matches the amounts as printed: two rows of 10.004 add up to
  // 20.00, where the raw sum of 20.008 would show 20.01.
  const ModUtil::NumeroDecimal monto = ModUtil::RedondeeDecimal(ModUtil::LeaNumeroInicial(Columna(16)), 2);
  isin.SubtotalCuentaIsin += monto;
  isin.TotalIsin += monto;
}

// Print, reset, then take the new key: the subtotal line names the account that has just ended.
void CIINVENDIA::CierreCuenta(CorridaClasica& corrida) {
  ImprimaSubtotalCuentaIsin(corrida);
  isin.SubtotalCuentaIsin = 0;
  isin.CuentaActual = ciinvendia_isin_cpp::Columna(10);
}

void CIINVENDIA::CierreIsin(CorridaClasica& corrida) {
  // The account closes first even if the next ISIN has the same account, and while IsinActual is
  // still the old one, because the subtotal line prints it too.
  CierreCuenta(corrida);
  ImprimaTotalIsin(corrida);
  isin.TotalIsin = 0;
  isin.IsinActual = ciinvendia_isin_cpp::Columna(7);
}

// Closing the ISIN also closes its account, which is all that remains open. No page follows, so
// date and depositant need no close.
void CIINVENDIA::FinReporteIsin(CorridaClasica& corrida) { CierreIsin(corrida); }

void CIINVENDIA::CierreFechaDepositante(CorridaClasica& corrida) {
  // The totals go out before the date and depositant keys change.
  CierreIsin(corrida);
  isin.FechaIsinActual = ciinvendia_isin_cpp::FechaFila();
  local.DepositanteActual = ciinvendia_isin_cpp::Columna(1);
}

void CIINVENDIA::ImprimaSubtotalCuentaIsin(CorridaClasica& corrida) {
  const QString regla = QString(30, QLatin1Char(' ')) + QString(100, QLatin1Char('_'));
  QString linea = QString(30, QLatin1Char(' ')) + QStringLiteral("SUBTOTAL CUENTA-ISIN: ") +
                  CERUTINA::AjusteIzquierda(isin.CuentaActual, 6);
  // With an ISIN the pieces take 30, 22, 6, 13 and 30 places and the amount 24, ending at 125, in
  // line with the ISIN total.
  if (!isin.IsinActual.isEmpty())
    linea += QLatin1Char('-') + CERUTINA::AjusteIzquierda(isin.IsinActual, 12) + QString(30, QLatin1Char(' '));
  corrida.Escriba(regla);
  corrida.Escriba(linea + LineasInforme::Monto(isin.SubtotalCuentaIsin, ciinvendia_isin_cpp::kMascara, 24));
  corrida.Escriba(regla);
}

void CIINVENDIA::ImprimaTotalIsin(CorridaClasica& corrida) {
  // Rows without an ISIN get their account subtotals and no total; CierreIsin still resets the
  // sum, so it does not pass to the next ISIN.
  if (isin.IsinActual.isEmpty()) return;
  const QString regla = QString(20, QLatin1Char(' ')) + QString(110, QLatin1Char('_'));
  corrida.Escriba(regla);
  // 20, 12, 12 and 57 places before the 24 of the amount, again ending at 125.
  corrida.Escriba(QString(20, QLatin1Char(' ')) + QStringLiteral("TOTAL ISIN: ") +
                  CERUTINA::AjusteIzquierda(isin.IsinActual, 12) + QString(57, QLatin1Char(' ')) +
                  LineasInforme::Monto(isin.TotalIsin, ciinvendia_isin_cpp::kMascara, 24));
  corrida.Escriba(regla);
  corrida.Escriba(QString(130, QLatin1Char(' ')));
}
