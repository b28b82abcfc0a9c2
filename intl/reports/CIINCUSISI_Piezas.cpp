// The custody-by-ISIN report's heading, group titles and totals, printed through the engine.
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "intl/reports/CIINCUSISI.h"
#include "intl/reports/LineasInforme.h"

namespace ciincusisi_piezas_cpp {

// Eighteen characters, matching the width given to Monto and the rules drawn in ImprimaTotal.
const QString kMascara = QStringLiteral("###,###,###,##0.00");

}  // namespace ciincusisi_piezas_cpp

void CIINCUSISI::infLleneEncabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE CUSTODIA A NIVEL DE CÓDIGO DE ISIN AL ") +
                 Funciones_Varias::EscribaFechaLarga(txFecha->text(), false).toUpper();
  gEncabezado2 = QStringLiteral("-*-");
  if (restringido_)
    gEncabezado3 = Funciones_Varias::ArmeLineaTresPartes(
        QString(),
        QStringLiteral("DEPOSITANTE: ") + txNom_dep->text().trimmed() + QStringLiteral(" [") + txSucursal->text() +
            QLatin1Char(']'),
        QString(), informe.CantidadColumnas);
  const QString blancos(16, QLatin1Char(' '));
  // The titles carry no left margin, while the rows of ImprimaLineaIsin start with 16 blanks; from
  // there on the columns agree. "Valor nominal" ends at character 66 here and its amount at 66 +
  // 16 = 82 in the row, so a changed width has to be changed in both.
  gEncabezado9 = QStringLiteral(
                     "Código de                Fecha de   Fecha de                          Monto pignorado          "
                     "         ") +
                 blancos;
  gEncabezado10 = QStringLiteral(
                      "ISIN         Instrumento pago int.  vencimiento      Valor nominal      o en recompra         "
                      "Disponible") +
                  blancos;
}

void CIINCUSISI::ImprimaTituloMoneda() {
  // Skips the five characters of "[01] " and prints the name alone.
  informe.ImprimaLinea(QStringLiteral("MONEDA: ") + estado.moneda.mid(5));
  informe.ImprimaLinea(QString());
}

void CIINCUSISI::ImprimaTituloCustodio() {
  // Skips the six-character number, leaving the name.
  informe.ImprimaLinea(QStringLiteral("CUSTODIO: ") + estado.custodio.mid(6));
  informe.ImprimaLinea(QString());
}

// Prints and then clears the group it is given by reference, so the caller's sums in estado start
// again from zero for the next group. Calling it twice in a row would print a second block of
// zeros.
void CIINCUSISI::ImprimaTotal(const QString& etiqueta, Grupo& grupo) {
  using ciincusisi_piezas_cpp::kMascara;
  const QString margen(64, QLatin1Char(' '));
  informe.ImprimaLinea(margen + QStringLiteral("------------------ ------------------ ------------------"));
  // The label fills 63 characters and a blank makes 64, which puts the sums under the rules and
  // under the amounts of the rows.
  informe.ImprimaLinea(CERUTINA::AjusteDerecha(etiqueta, 63) + QLatin1Char(' ') +
                       LineasInforme::Monto(grupo.nominal, kMascara, 18) + QLatin1Char(' ') +
                       LineasInforme::Monto(grupo.pignorado, kMascara, 18) + QLatin1Char(' ') +
                       LineasInforme::Monto(grupo.nominal - grupo.pignorado, kMascara, 18));
  informe.ImprimaLinea(margen + QStringLiteral("================== ================== =================="));
  informe.ImprimaLinea(CERUTINA::AjusteDerecha(QStringLiteral("CANTIDAD DE REGISTROS"), 63) + QLatin1Char(' ') +
                       LineasInforme::Monto(grupo.registros, QStringLiteral("#,###,##0"), 18));
  informe.ImprimaLinea(QString());
  grupo = Grupo();
}

void CIINCUSISI::ImprimaTotalCustodio() { ImprimaTotal(QStringLiteral("TOTALES CUSTODIO"), estado.totalCustodio); }

void CIINCUSISI::ImprimaTotalMoneda() {
  // The label comes from the currency still held in estado, so this has to run before the next
  // currency is stored there.
  ImprimaTotal(QStringLiteral("TOTALES ") + estado.moneda.mid(5).trimmed(), estado.totalMoneda);
}
