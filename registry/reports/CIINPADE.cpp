/*
 * Asks a stored procedure for a cash dividend and prints the rows it returns. The first row
 * carries the event's data and the overall totals, and each row after it is one holder. HayFila
 * moves to the next row, so headings, SaldoTotal and the totals line have to be taken before the
 * print loop starts. The holder lines also fill the two lists from which the closing legends are
 * built.
 */
#include "registry/reports/CIINPADE.h"

#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"

namespace ciinpade_cpp {

constexpr int kAncho = 202;
const char* const kCantidad = "##,###,###,##0";
const char* const kMonto = "###,###,###.#0";

constexpr TextosSuceso kTextos{"CIINPADE",
                               "Código de emisor",
                               "Número de suceso",
                               "Nombre del accionista",
                               "Cantidad de acciones (descendente)",
                               "LISTA BENEFICIARIOS PAGO DE DIVIDENDOS EN EFECTIVO",
                               "Debe indicar un emisor",
                               "Error al obtener lista de beneficiarios",
                               false};

const char* const kColumnas7 =
    "        Número de documento                                          ......Saldo en acciones......  Propor-  "
    "........Dividendo sobre acciones CEB........ ........Dividendo sobre acciones CFB........    ";
const char* const kColumnas8 =
    "TAC       de identificación Nombre del accionista                               CEB            CFB     ción      "
    "     Bruto       Impuesto           Neto          Bruto       Impuesto           Neto INS";

}  // namespace ciinpade_cpp

CIINPADE::CIINPADE(QWidget* padre) : SucesoRegistro(ciinpade_cpp::kTextos, padre) {}

// Uses the same procedure as DividendoTitulos, where type 'A' stands in place of 'E'.
QString CIINPADE::Llamada() const {
  return Inicio("sp_AES_InformeAccDividendo") + QStringLiteral("\r\n,@tipo='E'") + Final();
}

void CIINPADE::infGeneraInforme() {
  using namespace ciinpade_cpp;
  if (!InicieCorrida("_DivEfectivo.TXT", QString(), 6)) return;
  // Read from the first row and kept as the divisor for each holder's proportion: 50 shares of 200
  // print as 25 percent.
  SaldoTotal = Columna(3);
  motor.Titulo = QStringLiteral("INFORME DE BENEFICIARIOS PAGO DE DIVIDENDOS EN EFECTIVO");
  motor.SubTitulo = QStringLiteral("ENTE EMISOR: ") + txNombreEmisor->text() +
                    QStringLiteral("                     SUCESO FINANCIERO NÚMERO: ") + SucesoRecortado();
  motor.encabezado(7, QString::fromUtf8(kColumnas7));
  motor.encabezado(8, QString::fromUtf8(kColumnas8));
  motor.encabezado(1, Funciones_Varias::ArmeLineaTresPartes(QStringLiteral("Fecha de pago del dividendo: ") + Texto(5), QString(),
                                                            QStringLiteral("Fecha de corte: ") + Texto(6), kAncho));
  motor.encabezado(2, LineaNota(Texto(7), true, kAncho));
  motor.EncabezadoGeneral();
  // The event block is wanted on the first page only, so its two lines are blanked once that
  // page's heading is out.
  motor.encabezado(1, QString());
  motor.encabezado(2, QString());
  TiposUsados.clear();
  // Code 2 is in the list from the start, so it is passed to the legend even if no holder has it.
  InstruccionesUsadas = QStringLiteral("2");
  ImprimaTotales();
  while (Funciones_Varias::HayFila()) ImprimaBeneficiario();
  motor.ImprimaLinea(QString(kAncho, QLatin1Char('*')));
  ImprimaNotas();
  motor.FinInforme();
}

QString CIINPADE::Montos() {
  using ciinpade_cpp::kMonto;
  // Columns come grouped by concept (gross, gross, tax, tax) but print grouped by kind of share.
  // Net is computed here: gross 1000 less tax 150 gives 850.
  const ModUtil::NumeroDecimal brutoCeb = Columna(10), brutoCfb = Columna(11), isrCeb = Columna(12), isrCfb = Columna(13);
  return Cifra(brutoCeb, kMonto, 14) + QLatin1Char(' ') + Cifra(isrCeb, kMonto, 14) + QLatin1Char(' ') +
         Cifra(brutoCeb - isrCeb, kMonto, 14) + QLatin1Char(' ') + Cifra(brutoCfb, kMonto, 14) + QLatin1Char(' ') +
         Cifra(isrCfb, kMonto, 14) + QLatin1Char(' ') + Cifra(brutoCfb - isrCfb, kMonto, 14);
}

void CIINPADE::ImprimaTotales() {
  using namespace ciinpade_cpp;
  const QString regla(kAncho, QLatin1Char('='));
  Negrita(true);
  motor.ImprimaLinea(regla);
  // The label's 68 characters cover the identification, a blank and the 40-character name of a
  // holder line, and the fixed percentage fills the proportion's 9 characters with a blank on each
  // side, so both lines share their columns.
  motor.ImprimaLinea(Izq(QStringLiteral("TOTALES"), 68) + QLatin1Char(' ') + Cifra(Columna(8), kCantidad, 14) + QLatin1Char(' ') +
                     Cifra(Columna(9), kCantidad, 14) + QStringLiteral(" 100.0000% ") + Montos());
  motor.ImprimaLinea(regla);
  Negrita(gNegrita);
}

void CIINPADE::ImprimaBeneficiario() {
  using namespace ciinpade_cpp;
  motor.ImprimaLinea(TipoEIdentificacion() + QLatin1Char(' ') + Izq(Texto(2), 40) + QLatin1Char(' ') +
                     Cifra(Columna(8), kCantidad, 14) + QLatin1Char(' ') + Cifra(Columna(9), kCantidad, 14) + QLatin1Char(' ') +
                     Proporcion(Columna(3), SaldoTotal, "###.###0%", 9) + QLatin1Char(' ') + Montos() + QLatin1Char(' ') +
                     Izq(CodigoPago(Texto(16)), 3));
  // Column 16 is the payment code printed just above; change both uses together.
  CierreBeneficiario(16, 171, 18, 17, TiposUsados, InstruccionesUsadas);
}

void CIINPADE::ImprimaNotas() {
  motor.ImprimaLinea(QStringLiteral("* Notas:"));
  motor.ImprimaLinea(QStringLiteral("- CEB : Cantidad de acciones adquiridas en la Kastelia"));
  motor.ImprimaLinea(QStringLiteral("- CFB : Cantidad de acciones NO adquiridas en la Kastelia"));
  motor.ImprimaMemo(LeyendaPagos(QStringLiteral("- INS (Código de instrucción respecto al pago del dividendo):"),
                                 InstruccionesUsadas));
  motor.ImprimaMemo(Leyenda(QStringLiteral("- TAC (Tipo de accionista): "), TiposUsados, Tipos()));
}
