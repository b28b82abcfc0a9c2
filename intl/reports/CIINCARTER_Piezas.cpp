// The standardised custody report's heading, group titles, subtotals and totals.
#include <QLineEdit>

#include "foundation/CorridaClasica.h"
#include "intl/reports/CIINCARTER.h"
#include "intl/reports/LineasInforme.h"

namespace ciincarter_piezas_cpp {

// The 77 blanks cover the label and the two 16-character rules lie over the amounts, so the line
// is 77 + 16 + 1 + 16 = 110 characters wide. The subtotal and total labels are aligned to the same
// 77 and Montos uses the same 16, so these widths change together.
const QString kRegla = QString(77, QLatin1Char(' ')) + QStringLiteral("---------------- ----------------");
// The mask is itself 16 characters long, the width Montos passes along with it.
const QString kMascara = QStringLiteral("#####,###,##0.00");

QString Montos(const ModUtil::NumeroDecimal& nominal, const ModUtil::NumeroDecimal& pendiente) {
  return LineasInforme::Monto(nominal, kMascara, 16) + QLatin1Char(' ') + LineasInforme::Monto(pendiente, kMascara, 16);
}

}  // namespace ciincarter_piezas_cpp

void CIINCARTER::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  // Drops the groups and sums of an earlier run, which would otherwise carry over into the first
  // titles and totals of this one.
  estado = Estado();
}

void CIINCARTER::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE CUSTODIA AL ") + txFecha->text();
  // The group text carries the code at characters 6 to 10 and the name from character 11 on.
  gEncabezado2 = QStringLiteral("DEPOSITANTE: ") + estado.depositante.mid(10).trimmed() + QStringLiteral(" [") +
                 estado.depositante.mid(5, 5) + QLatin1Char(']');
  gEncabezado9 = QStringLiteral(
      "     Número de    Código de                     Código Fecha de   Fecha de                    Monto pendiente  "
      "Recompra a  ");
  gEncabezado10 = QStringLiteral(
      "     operación    ISIN         Instrumento  Cst clnte  pago int.  vencimiento   Valor nominal  de traspasar(1) "
      "plazo       ");
}

QString CIINCARTER::SinCerosIzquierda(const QString& texto) {
  QString r = texto;
  // Overwrites instead of removing, so the text keeps its length and its place in the column:
  // "00120" becomes two blanks and "120", and "000" becomes three blanks.
  for (int i = 0; i < r.size() && r[i] == QLatin1Char('0'); ++i) r[i] = QLatin1Char(' ');
  return r;
}

void CIINCARTER::ImprimaTituloCliente(CorridaClasica& corrida) {
  // Asks for as many lines as are written below, the title and a blank one; the number has to
  // follow if a line is added.
  Reserve(corrida, 2);
  corrida.Escriba(QStringLiteral("CLIENTE: ") +
                  (restringido_ ? estado.cliente.mid(6).trimmed() : estado.cliente.left(6)));
  corrida.Escriba(QString());
}

void CIINCARTER::ImprimaTituloMoneda(CorridaClasica& corrida) {
  Reserve(corrida, 2);
  QString linea = QStringLiteral("MONEDA: ") + estado.moneda.mid(5);
  if (!txCuenta->text().trimmed().isEmpty()) linea += QStringLiteral("     CUENTA: ") + txCuenta->text();
  corrida.Escriba(linea);
  corrida.Escriba(QString());
}

void CIINCARTER::ImprimaTituloSeccion(CorridaClasica& corrida) {
  Reserve(corrida, 2);
  static const char* const kTitulos[] = {"* CUSTODIA DISPONIBLE *",
                                         "* OPERACIONES EN TRAMONTEL DE RECOMPRA COMPRADOR A PLAZO *",
                                         "* OPERACIONES EN TRAMONTEL DE RECOMPRA VENDEDOR A PLAZO *",
                                         "* OPERACIONES ANOTADAS O PIGNORADAS *"};
  // Sections count from 1 and the array from 0, so section 2 takes kTitulos[1]. The range test
  // keeps a value such as 0 or 5 from reading outside the array.
  corrida.Escriba(estado.seccion >= 1 && estado.seccion <= 4 ? QString::fromUtf8(kTitulos[estado.seccion - 1])
                                                             : QStringLiteral("-"));
  corrida.Escriba(QString());
}

void CIINCARTER::ImprimaSubtotalTipo(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciincarter_piezas_cpp::kRegla);
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTALES TIPO OPERACIÓN "), 77) +
                  ciincarter_piezas_cpp::Montos(estado.nominalSeccion, estado.pendienteSeccion));
  corrida.Escriba(QString());
  // Cleared once printed, so the next section starts from zero. The currency sums are left alone
  // here, as they run on across sections until ImprimaTotalMoneda.
  estado.nominalSeccion = 0;
  estado.pendienteSeccion = 0;
}

void CIINCARTER::ImprimaTotalMoneda(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciincarter_piezas_cpp::kRegla);
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("TOTALES ") + estado.moneda.mid(5) + QLatin1Char(' '), 77) +
                  ciincarter_piezas_cpp::Montos(estado.nominalMoneda, estado.pendienteMoneda));
  corrida.Escriba(QString());
  estado.nominalMoneda = 0;
  estado.pendienteMoneda = 0;
}
