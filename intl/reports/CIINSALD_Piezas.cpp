// The net balances report's heading, group titles, subtotals and totals.
#include <QLineEdit>

#include "foundation/CorridaClasica.h"
#include "foundation/DigitoVerificador.h"
#include "foundation/ModUtil_Formatos.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/LineasInforme.h"

namespace ciinsald_piezas_cpp {

// Sixty-four blanks and sixteen dashes make 80 columns, so the rule ends where the amounts below
// it end.
const QString kRegla = QString(64, QLatin1Char(' ')) + QString(16, QLatin1Char('-'));

}  // namespace ciinsald_piezas_cpp

// The base class goes first, then a fresh Estado drops the groups and sums left by an earlier run.
void CIINSALD::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  estado = Estado();
}

void CIINSALD::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE SALDOS DIARIOS");
  // The group key holds the code in its first five characters and the name from position 6: "00123
  // NOMBRE" prints as "NOMBRE [00123]".
  gEncabezado2 = QStringLiteral("DEPOSITANTE: ") + estado.depositante.mid(6).trimmed() + QStringLiteral(" [") +
                 estado.depositante.left(5) + QLatin1Char(']');
  gEncabezado3 = QStringLiteral("FECHA DE CORTE: ") + txFecha->text().trimmed();
  gEncabezado9 = QStringLiteral("      Código de     Emisor   Instr   Serie          Cliente                Saldo");
  gEncabezado10 = CERUTINA::AjusteIzquierda(QStringLiteral("         ISIN"), 80);
}

void CIINSALD::ImprimaTituloMoneda(CorridaClasica& corrida) {
  // The number given to Reserve matches the lines the piece writes, two for a title and three for
  // a total; change both together.
  Reserve(corrida, 2);
  corrida.Escriba(QStringLiteral("MONEDA: ") + estado.moneda.mid(5));
  corrida.Escriba(QString());
}

void CIINSALD::ImprimaTituloCliente(CorridaClasica& corrida) {
  Reserve(corrida, 2);
  // A restricted user reads up to 60 characters of the name; the others get just the six-character
  // code.
  corrida.Escriba(QStringLiteral("CLIENTE: ") +
                  (restringido_ ? estado.cliente.mid(6, 60).trimmed() : estado.cliente.left(6)));
  corrida.Escriba(QString());
}

void CIINSALD::ImprimaTituloSeccion(CorridaClasica& corrida) {
  Reserve(corrida, 2);
  static const char* const kTitulos[] = {"* CUSTODIA DISPONIBLE *", "* OPERACIONES EN TRAMONTEL COMPRADOR A PLAZO *",
                                         "* OPERACIONES EN TRAMONTEL VENDEDOR A PLAZO *",
                                         "* OPERACIONES ANOTADAS O PIGNORADAS *", "* OPERACIONES BLOQUEADAS *"};
  // Sections count from 1 and the array from 0, so section 4 takes kTitulos[3], the pledged title;
  // a value outside 1 to 5 prints a dash.
  corrida.Escriba(estado.seccion >= 1 && estado.seccion <= 5 ? QString::fromUtf8(kTitulos[estado.seccion - 1])
                                                             : QStringLiteral("-"));
  corrida.Escriba(QString());
}

void CIINSALD::ImprimaSubtotalTipo(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciinsald_piezas_cpp::kRegla);
  // The label takes 26 columns, the blanks 36 and the amount 18, which adds up to the rule's 80.
  corrida.Escriba(QStringLiteral("SUBTOTALES TIPO OPERACIÓN ") + QString(36, QLatin1Char(' ')) +
                  LineasInforme::Monto(estado.subtotal.Total(), QStringLiteral("###,###,###,##0.00"), 18));
  corrida.Escriba(QString());
  // Cleared only once printed, so the next operation type starts from zero.
  estado.subtotal = {};
}

void CIINSALD::ImprimaTotalMoneda(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciinsald_piezas_cpp::kRegla);
  // Here 59, 5 and 16 columns make the same 80.
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("TOTALES ") + estado.moneda.mid(5) + QLatin1Char(' '), 59) +
                  QString(5, QLatin1Char(' ')) +
                  LineasInforme::Monto(estado.totalMoneda.Total(), QStringLiteral("#####,###,##0.00"), 16));
  corrida.Escriba(QString());
  // Only the currency's sum is cleared; the operation type's subtotal is closed by its own piece.
  estado.totalMoneda = {};
}

int CIINSALD::CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos) {
  return DigitoVerificador::CalculeDigitoVerificador(inicio, texto.toStdString(), pesos.toStdString());
}
