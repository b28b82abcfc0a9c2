// The custody movements report's heading, group titles and subtotals.
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CorridaClasica.h"
#include "foundation/DigitoVerificador.h"
#include "intl/reports/CIINMOVCUS.h"
#include "intl/reports/LineasInforme.h"

namespace ciinmovcus_piezas_cpp {

// Sixty blanks and sixteen dashes put the rule in places 61 to 76, under the amount of the detail
// line. The subtotals use the same 60 and 16, so these widths change together.
const QString kRegla = QString(60, QLatin1Char(' ')) + QString(16, QLatin1Char('-'));
const QString kMascara = QStringLiteral("#####,###,##0.00");

}  // namespace ciinmovcus_piezas_cpp

// Fresh group texts are null, which is how ImprimaLinea knows that the first titles are due. The
// depositant is lost too and must be set again afterwards.
void CIINMOVCUS::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  estado = Estado();
}

// The custody and the dates come from the screen, the depositant from estado, so the heading
// follows the group being printed.
void CIINMOVCUS::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = (optInter->isChecked() ? QStringLiteral("MOVIMIENTOS DE CUSTODIA INTERNACIONAL DEL ")
                                        : QStringLiteral("MOVIMIENTOS DE CUSTODIA LOCAL DEL ")) +
                 txDesde->text() + QStringLiteral(" AL ") + txHasta->text();
  // Cuts the text by its layout: the name from position 10, and the five places of column 15
  // between brackets.
  gEncabezado2 = QStringLiteral("DEPOSITANTE: ") + estado.depositante.mid(10).trimmed() + QStringLiteral(" [") +
                 estado.depositante.mid(5, 5) + QLatin1Char(']');
  gEncabezado9 =
      QStringLiteral("Fecha del  Número de    Número de                     Código                 Documento de");
  gEncabezado10 =
      QStringLiteral("movimiento operación    Serie        Instrumento  Cst clnte    Valor nominal salida      ");
}

// Reserves as many lines as it writes, to keep the blank line and its title together. The other
// pieces below do the same with three.
void CIINMOVCUS::ImprimaTituloMoneda(CorridaClasica& corrida) {
  Reserve(corrida, 2);
  corrida.Escriba(QString());
  corrida.Escriba(QStringLiteral("MONEDA: ") + estado.moneda.mid(4));
}

void CIINMOVCUS::ImprimaTituloTipo(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(QString());
  // Skips the three-character code and its blank: "ABC Entrada" prints as "Entrada".
  corrida.Escriba(estado.tipo.mid(4));
  corrida.Escriba(QString());
}

void CIINMOVCUS::ImprimaSubtotalTipo(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciinmovcus_piezas_cpp::kRegla);
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTAL TIPO MOVIMIENTO "), 60) +
                  LineasInforme::Monto(estado.subtotalTipo, ciinmovcus_piezas_cpp::kMascara, 16));
  corrida.Escriba(QString());
  // Cleared here so the next type starts from zero. The currency's sum is kept apart and is not
  // touched.
  estado.subtotalTipo = 0;
}

// Call it before the new currency is stored, since the label names the one in estado, and after
// the type's subtotal, which belongs inside it.
void CIINMOVCUS::ImprimaSubtotalMoneda(CorridaClasica& corrida) {
  Reserve(corrida, 3);
  corrida.Escriba(ciinmovcus_piezas_cpp::kRegla);
  corrida.Escriba(CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTAL ") + estado.moneda.mid(4) + QLatin1Char(' '), 60) +
                  LineasInforme::Monto(estado.subtotalMoneda, ciinmovcus_piezas_cpp::kMascara, 16));
  corrida.Escriba(QString());
  estado.subtotalMoneda = 0;
}

// The text goes on as UTF-8, so a character outside ASCII counts as more than one byte in the
// calculation.
int CIINMOVCUS::CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos) {
  return DigitoVerificador::CalculeDigitoVerificador(inicio, texto.toStdString(), pesos.toStdString());
}
