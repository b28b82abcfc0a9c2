// The pending operations report's heading, currency title and total, and its column reader.
#include <QLineEdit>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "intl/reports/CIINOPEPEN.h"
#include "intl/reports/LineasInforme.h"

namespace ciinopepen_piezas_cpp {

// The 54 blanks equal the width to which the total's label is right-justified, so the rules, the
// two amounts and the record count start in the same column. Each rule has 16 signs, the width of
// an amount.
const QString kMargen = QString(54, QLatin1Char(' '));
const QString kMascara = QStringLiteral("#,###,###,##0.00");

}  // namespace ciinopepen_piezas_cpp

void CIINOPEPEN::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  // Totals and currency of an earlier run on the same screen would otherwise enter the first total
  // of this one.
  estado = Estado();
}

void CIINOPEPEN::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE OPERACIONES PENDIENTES AL ") + CERUTINA::FechaServidorPantalla();
  gEncabezado2 = QStringLiteral("NÚMERO DE DÍAS ABARCADOS EN EL INFORME: ") + txDias->text();
  gEncabezado9 = QStringLiteral(
      "Número de    Fecha      Fecha de                                                        ***** Depositante ***** "
      "Días de Días por");
  gEncabezado10 = QStringLiteral(
      "operación    Valor      Operación  TO Instrumento  CO    Valor nominal            Saldo   Comprador    Vendedor "
      "retraso  cumplir");
}

void CIINOPEPEN::SaltePagina(CorridaClasica& corrida) { MarcoInforme::SaltePagina(corrida, false); }

void CIINOPEPEN::ImprimaTituloMoneda(CorridaClasica& corrida) {
  // Two lines are reserved together, the title and the blank line under it, so that a page does
  // not end between them. The first five characters of estado.moneda are dropped here and in the
  // total's label alike.
  Reserve(corrida, 2);
  corrida.Escriba(QStringLiteral("MONEDA: ") + estado.moneda.mid(5));
  corrida.Escriba(QString());
}

// Its room check asks whether the four lines exceed the page, not whether they reach it.
void CIINOPEPEN::ImprimaTotalMoneda(CorridaClasica& corrida) {
  using ciinopepen_piezas_cpp::kMargen;
  if (ContadorLineas + 4 > kLargoPagina) SaltePagina(corrida);
  corrida.Escriba(kMargen + QStringLiteral("---------------- ----------------"));
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("TOTAL ") + estado.moneda.mid(5) + QLatin1Char(' '), 54) +
                  LineasInforme::Monto(estado.nominal, ciinopepen_piezas_cpp::kMascara, 16) + QLatin1Char(' ') +
                  LineasInforme::Monto(estado.saldo, ciinopepen_piezas_cpp::kMascara, 16));
  corrida.Escriba(kMargen + QStringLiteral("================ ================"));
  corrida.Escriba(kMargen + QStringLiteral("Número de registros :") +
                  LineasInforme::Monto(estado.registros, QStringLiteral("##,##0"), 12));
  // Zeroed only after printing, so the next currency adds up from nothing; estado.moneda is not
  // touched here and stays as it was.
  estado.nominal = 0;
  estado.saldo = 0;
  estado.registros = 0;
}

QVariant CIINOPEPEN::DevuelvaColumna(int columna) { return Funciones_Varias::DevuelvaColumna(columna); }
