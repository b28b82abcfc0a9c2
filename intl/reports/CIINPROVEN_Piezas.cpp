// The international maturity projection's heading, page break, titles, subtotals and totals,
// kept in the screen's own heading lines, line buffer and line counter.
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/LineasInforme.h"

namespace ciinproven_piezas_cpp {

// Supplies the parts from which the international projection is printed: the start of a run, the
// page heading, the centred titles and the subtotals. Their shared state is in estado: keys,
// heading lines, last line written, line counter and sums by level. InicieCorrida must run first,
// since it resets that state and links its counter to the run. After that, text goes out through
// Escriba, page changes through SaltePagina, and printing a subtotal also empties its level.
const QString kRegla = QStringLiteral("------------- -------------- ---------- --------------");

}  // namespace ciinproven_piezas_cpp

// Read from the option on the screen at each call, not from the run's parameters, so the option
// must not change while a run is printing.
bool CIINPROVEN::PorFecha() const { return opVencimiento->isChecked(); }

// The page heading prints the screen's own lines (copied into the heading globals it reads).
void CIINPROVEN::InicieCorrida(CorridaClasica& corrida) {
  const bool porFecha = PorFecha();
  // The reset comes before the label width is set, or it would wipe it. The pointer handed to the
  // run afterwards stays good, because assigning to estado does not move its members.
  estado = Estado();
  // The label zone ends where the interest column begins. With the 13 places of that amount it
  // closes at column 59 by date and 63 by client, under the end of "Interés" in each heading.
  estado.AnchoEtiqueta = porFecha ? 46 : 50;
  gAnchoInforme = porFecha ? 130 : 133;
  gContadorPaginas = 0;
  corrida.ContadorLineas = &estado.ContadorLineasProyeccion;
  corrida.ContadorPaginas = &gContadorPaginas;
  // The lines are filled before they are copied; in the other order the page would print the
  // previous heading.
  corrida.LleneEncabezado = [this] {
    encabezado();
    CopieEncabezados();
  };
}

// The page heading prints the screen's own lines through the heading globals.
void CIINPROVEN::CopieEncabezados() {
  QString* globales[] = {&gEncabezado1, &gEncabezado2, &gEncabezado3, &gEncabezado4, &gEncabezado5,
                         &gEncabezado6, &gEncabezado7, &gEncabezado8, &gEncabezado9, &gEncabezado10};
  // The loop runs to the size of the screen's array, so the list of globals needs an entry for
  // each of its lines.
  for (std::size_t i = 0; i < estado.EncabezadosProyeccion.size(); ++i) *globales[i] = estado.EncabezadosProyeccion[i];
}

void CIINPROVEN::encabezado() {
  auto& e = estado.EncabezadosProyeccion;
  e.fill(QString());
  e[0] = QStringLiteral("PROYECCIÓN DE VENCIMIENTOS ENTRE EL ") + txDesde->text() + QStringLiteral(" Y EL ") +
         txHasta->text();
  // The same margin is added to the label zone in ImprimaSubtotal, which keeps the amounts under
  // their titles when it changes.
  const QString margen(estado.MargenIzquierdo, QLatin1Char(' '));
  if (PorFecha()) {
    e[1] = QStringLiteral("AGRUPADO POR FECHA DE VENCIMIENTO");
    e[8] = margen + QStringLiteral("   Número de    Código de                                                   Cargo por "
                                   "              ");
    e[9] = margen + QStringLiteral("   Operación      I S I N Cliente Cst    Tasa       Interés   Amortización   servicio "
                                   "  Neto a pagar");
  } else {
    e[1] = QStringLiteral("AGRUPADO POR CLIENTE");
    e[8] = margen + QStringLiteral("   Número de    Código de        Fecha de                                       Cargo "
                                   "por               ");
    e[9] = margen + QStringLiteral("   Operación      I S I N Cst Vencimiento    Tasa       Interés   Amortización   "
                                   "servicio   Neto a pagar");
  }
}

void CIINPROVEN::Escriba(CorridaClasica& corrida, const QString& linea) {
  // The line is remembered because later code looks at what was printed last, as the weekly totals
  // do to avoid a double rule.
  estado.LineaProyeccion = linea;
  corrida.Escriba(linea);
}

void CIINPROVEN::SaltePagina(CorridaClasica& corrida, bool forzar) {
  // Does nothing while the counter is below the page length, unless forced. With a length of 60, a
  // count of 59 stays on the page and 60 begins another.
  if (estado.ContadorLineasProyeccion < estado.LargoPagina && !forzar) return;
  corrida.NuevaPagina(NombreForma());
}

// The one piece that starts a page before the page is full: its three lines never split.
void CIINPROVEN::EncabezadoDepositante(CorridaClasica& corrida) {
  // With a page length of 60, a count of 56 still takes the three lines, while 57 forces a new
  // page.
  if (estado.ContadorLineasProyeccion + 3 >= estado.LargoPagina) SaltePagina(corrida, true);
  // The key joins two codes of five characters: "ABCDEFGHIJ" is shown as [ABCDE / FGHIJ]. A key
  // not yet set gives empty text.
  const QString clave = estado.ClaveDepositante.value_or(QString());
  const QString titulo = QStringLiteral("DEPOSITANTE [") + clave.left(5) + QStringLiteral(" / ") + clave.right(5) +
                         QLatin1Char(']');
  // The indent is the number of characters CentreParejo added to the title. Applying it to the
  // dashes as well puts the three lines at the same starting column.
  const QString sangria(static_cast<int>(CERUTINA::CentreParejo(titulo, gAnchoInforme).size() - titulo.size()),
                        QLatin1Char(' '));
  const QString guiones = sangria + QString(titulo.size(), QLatin1Char('-'));
  Escriba(corrida, guiones);
  Escriba(corrida, sangria + titulo);
  Escriba(corrida, guiones);
}

void CIINPROVEN::ImprimaTitulo(CorridaClasica& corrida, const QString& titulo) {
  SaltePagina(corrida, false);
  // The dashes are as many as the title's characters and centred over the same width, so both
  // rules match the title above and below.
  const QString guiones = CERUTINA::Centre(QString(titulo.size(), QLatin1Char('-')), gAnchoInforme);
  Escriba(corrida, guiones);
  Escriba(corrida, CERUTINA::Centre(titulo, gAnchoInforme));
  Escriba(corrida, guiones);
}

void CIINPROVEN::ImprimaTituloMoneda(CorridaClasica& corrida) {
  ImprimaTitulo(corrida, QStringLiteral("MONEDA: ") + estado.ClaveMoneda.value_or(QString()));
}

void CIINPROVEN::ImprimaTituloFecha(CorridaClasica& corrida) {
  ImprimaTitulo(corrida,
                QStringLiteral("FECHA DE VENCIMIENTO: [") + estado.ClaveFecha.value_or(QString()).trimmed() + QLatin1Char(']'));
}

void CIINPROVEN::ImprimaTituloCliente(CorridaClasica& corrida) {
  ImprimaTitulo(corrida, QStringLiteral("Cliente: ") + estado.ClaveCliente.value_or(QString()).trimmed());
}

// A label longer than its zone keeps its last characters.
void CIINPROVEN::ImprimaSubtotal(CorridaClasica& corrida, int nivel, const QString& etiqueta) {
  using LineasInforme::Monto;
  SaltePagina(corrida, false);
  // The first index is the concept, 0 interest, 1 amortisation and 2 service charge; the second is
  // the level. Level 1 is the date or the client and level 2 the currency, so nivel must start at
  // 1.
  auto& t = estado.TotalesVencimiento;
  const int n = nivel - 1;
  const int zona = estado.MargenIzquierdo + estado.AnchoEtiqueta;
  Escriba(corrida, QString(zona, QLatin1Char(' ')) + ciinproven_piezas_cpp::kRegla);
  // The label is set against the right edge of its zone, next to the amounts. The widths 13, 14,
  // 10 and 14 are those of the dash groups in kRegla. The net is interest plus amortisation less
  // the charge: 100 + 1000 - 5 = 1095.
  Escriba(corrida, Funciones_Varias::ArmeLineaTresPartes(QString(), QString(), etiqueta, zona) +
                       Monto(t[0][n], QStringLiteral("##,###,##0.00"), 13) + QLatin1Char(' ') +
                       Monto(t[1][n], QStringLiteral("###,###,##0.00"), 14) + QLatin1Char(' ') +
                       Monto(t[2][n], QStringLiteral("###,##0.00"), 10) + QLatin1Char(' ') +
                       Monto(t[0][n] + t[1][n] - t[2][n], QStringLiteral("###,###,##0.00"), 14) + QLatin1Char(' '));
  Escriba(corrida, QString());
  // Clears this level alone and only after printing, so a date's subtotal leaves the currency's
  // running sums as they were.
  for (auto& total : t) total[n] = 0;
}

void CIINPROVEN::ImprimaSubtotalFecha(CorridaClasica& corrida) {
  // Shares level 1 with the client subtotal, so printing either one empties the sums of the other.
  ImprimaSubtotal(corrida, 1, QStringLiteral("SUBTOTAL FECHA ") + estado.ClaveFecha.value_or(QString()));
}

void CIINPROVEN::ImprimaSubtotalCliente(CorridaClasica& corrida) {
  ImprimaSubtotal(corrida, 1, QStringLiteral("SUBTOTAL Cliente ") + estado.ClaveCliente.value_or(QString()));
}

void CIINPROVEN::ImprimaSubtotalMoneda(CorridaClasica& corrida) {
  // Level 2 is not touched by the level 1 subtotals, which is why the currency total can be
  // printed after them.
  ImprimaSubtotal(corrida, 2, QStringLiteral("TOTAL ") + estado.ClaveMoneda.value_or(QString()));
}
