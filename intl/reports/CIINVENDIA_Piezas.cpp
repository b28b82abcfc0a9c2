// The international maturities reports' heading, page break, group titles and subtotals.
#include <QRadioButton>

#include "foundation/CorridaClasica.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/LineasInforme.h"

namespace ciinvendia_piezas_cpp {

// Both rules are 83 columns wide and sit over the amounts ImprimaSubtotal writes: 13, 14, 10 and
// 14 columns with one blank between, then 13 blanks and an amount of 16. A change to one of those
// widths has to be made here too, or the dashes no longer stand over their figures.
const QString kReglaFecha =
    QStringLiteral("------------- -------------- ---------- --------------                 ------------");
// One more dash and one blank less before the last amount, so its right edge stays where
// kReglaFecha has it.
const QString kReglaCliente =
    QStringLiteral("------------- -------------- ---------- --------------                -------------");

}  // namespace ciinvendia_piezas_cpp

// An international repurchase run groups by date whatever the maturity button says. The buttons
// are read at the call: InicieCorrida takes its widths from this answer and LleneEncabezado its
// column titles, so both must get the same one within a run.
bool CIINVENDIA::PorFecha() const { return opVencimiento->isChecked() || optRecInt->isChecked(); }

void CIINVENDIA::InicieCorrida(CorridaClasica& corrida) {
  const bool porFecha = PorFecha();
  // The reset comes before the widths below, as it would wipe them if it came later.
  estado = Estado();
  estado.LargoPagina = 90;
  // Label width plus the 83 columns of the subtotal rule gives 46 + 83 = 129 by date and 49 + 83 =
  // 132 by client, one less than the report widths set below.
  estado.AnchoEtiqueta = porFecha ? 46 : 49;
  estado.AnchoDescripcion = porFecha ? 29 : 25;
  gAnchoInforme = porFecha ? 130 : 133;
  gContadorLineas = 0;
  gContadorPaginas = 0;
  // The run receives the addresses of these counters, not their values, so SaltePagina reads the
  // same line count the run works with.
  corrida.ContadorLineas = &gContadorLineas;
  corrida.ContadorPaginas = &gContadorPaginas;
  // The function holds this form's pointer, so the form has to outlive the run.
  corrida.LleneEncabezado = [this] { LleneEncabezado(); };
}

void CIINVENDIA::LleneEncabezado() {
  // Headings 1, 2, 9 and 10 are set below, whereas other reports use more of them (CISALEMI fills
  // the third), hence the clearing first.
  LineasInforme::LimpieEncabezados();
  const bool pagados = opConfirmados->isChecked();
  gEncabezado1 = QStringLiteral("INFORME DE VENCIMIENTOS ") + (pagados ? QStringLiteral("PAGADOS") : QStringLiteral("POR PAGAR"));
  if (PorFecha()) {
    gEncabezado2 = QStringLiteral("AGRUPADO POR FECHA DE VENCIMIENTO");
    // By date, the group title already gives the maturity, so the columns have the client instead;
    // by client it is the other way round.
    gEncabezado9 = QStringLiteral(
        "   Número de    Código de                                                   Cargo por                Pago    "
        "Tipo     Monto Total");
    gEncabezado10 = pagados ? QStringLiteral("   Operación      I S I N Cliente Cst    Tasa       Interés   Amortización   "
                                             "servicio   Neto pagado  Local  Cambio       pagado  ")
                            : QStringLiteral("   Operación      I S I N Cliente Cst    Tasa       Interés   Amortización   "
                                             "servicio   Neto a pagar Local  Cambio      a pagar  ");
  } else {
    gEncabezado2 = QStringLiteral("AGRUPADO POR CLIENTE");
    gEncabezado9 = QStringLiteral(
        "   Número de    Código de        Fecha de                                       Cargo por                Pago   "
        "Tipo   Monto Total");
    gEncabezado10 = pagados ? QStringLiteral("   Operación      I S I N Cst Vencimiento    Tasa       Interés   "
                                             "Amortización   servicio   Neto pagado  Local Cambio     pagado  ")
                            : QStringLiteral("   Operación      I S I N Cst Vencimiento    Tasa       Interés   "
                                             "Amortización   servicio   Neto a pagar Local Cambio    a pagar  ");
  }
}

// Only a full page breaks: a block that starts one line short of it is printed whole.
void CIINVENDIA::SaltePagina(CorridaClasica& corrida) {
  // With a page length of 90, a title begun at 89 lines stays on the page, and one begun at 90
  // goes to the next.
  if (gContadorLineas < estado.LargoPagina) return;
  corrida.NuevaPagina(NombreForma());
}

void CIINVENDIA::ImprimaTitulo(CorridaClasica& corrida, const QString& titulo) {
  // One check covers the three lines, so a page break made here cannot part the title from its
  // dashes.
  SaltePagina(corrida);
  // The dashes are as many as the title's characters and are centred in the same width, so they
  // start in the same column: "MONEDA: USD" gets eleven.
  const QString guiones = CERUTINA::Centre(QString(titulo.size(), QLatin1Char('-')), gAnchoInforme);
  corrida.Escriba(guiones);
  corrida.Escriba(CERUTINA::Centre(titulo, gAnchoInforme));
  corrida.Escriba(guiones);
}

void CIINVENDIA::ImprimaTituloDepositante(CorridaClasica& corrida) {
  // The first five characters of the key are left out of the title. An unset key, or one of five
  // characters or fewer, gives an empty title.
  ImprimaTitulo(corrida, estado.ClaveDepositante.value_or(QString()).mid(5));
}

void CIINVENDIA::ImprimaTituloMoneda(CorridaClasica& corrida) {
  ImprimaTitulo(corrida, QStringLiteral("MONEDA: ") + estado.ClaveMoneda.value_or(QString()));
}

void CIINVENDIA::ImprimaTituloFecha(CorridaClasica& corrida) {
  ImprimaTitulo(corrida,
                QStringLiteral("FECHA DE VENCIMIENTO: [") + estado.ClaveFecha.value_or(QString()).trimmed() + QLatin1Char(']'));
}

void CIINVENDIA::ImprimaTituloCliente(CorridaClasica& corrida) {
  ImprimaTitulo(corrida, QStringLiteral("Cliente: ") + estado.ClaveCliente.value_or(QString()).trimmed());
}

// The net is interest plus amortisation less the service charge; only the level's sums clear.
void CIINVENDIA::ImprimaSubtotal(CorridaClasica& corrida, int nivel, const QString& etiqueta, const QString& regla) {
  using LineasInforme::Monto;
  SaltePagina(corrida);
  // The first index is the amount (interest, amortisation, service charge, total paid) and the
  // second the level less one.
  auto& t = estado.TotalesVencimiento;
  const int n = nivel - 1;
  corrida.Escriba(QString(estado.AnchoEtiqueta, QLatin1Char(' ')) + regla);
  // Interest 1,000.00, amortisation 5,000.00 and charge 50.00 print a net of 5,950.00. The net is
  // worked out here from the three sums and has no sum of its own.
  corrida.Escriba(CERUTINA::Centre(etiqueta, estado.AnchoEtiqueta) +
                  Monto(t[0][n], QStringLiteral("##,###,##0.00"), 13) + QLatin1Char(' ') +
                  Monto(t[1][n], QStringLiteral("###,###,##0.00"), 14) + QLatin1Char(' ') +
                  Monto(t[2][n], QStringLiteral("###,##0.00"), 10) + QLatin1Char(' ') +
                  Monto(t[0][n] + t[1][n] - t[2][n], QStringLiteral("###,###,##0.00"), 14) +
                  QString(13, QLatin1Char(' ')) + Monto(t[3][n], QStringLiteral("###,##0.00"), 16));
  corrida.Escriba(QString());
  // Clearing follows the printing, so the next group starts from zero. Level 1 leaves level 2's
  // sums alone, which is how the currency subtotal can span several dates or clients.
  for (auto& total : t) total[n] = 0;
}

// Date and client subtotals both close level 1; they differ in their label and rule.
void CIINVENDIA::ImprimaSubtotalFecha(CorridaClasica& corrida) {
  ImprimaSubtotal(corrida, 1, QStringLiteral("SUBTOTAL FECHA ") + estado.ClaveFecha.value_or(QString()),
                  ciinvendia_piezas_cpp::kReglaFecha);
}

void CIINVENDIA::ImprimaSubtotalCliente(CorridaClasica& corrida) {
  ImprimaSubtotal(corrida, 1, QStringLiteral("SUBTOTAL Cliente ") + estado.ClaveCliente.value_or(QString()),
                  ciinvendia_piezas_cpp::kReglaCliente);
}

void CIINVENDIA::ImprimaSubtotalMoneda(CorridaClasica& corrida) {
  ImprimaSubtotal(corrida, 2, QStringLiteral("SUBTOTAL ") + estado.ClaveMoneda.value_or(QString()),
                  ciinvendia_piezas_cpp::kReglaFecha);
}
