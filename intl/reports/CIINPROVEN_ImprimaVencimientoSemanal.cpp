// The weekly local maturities: one page per issuer and instrument with the gross amount and the
// retention of each coupon and the pair's totals, or the rows to "VENCSEMANAL.TXT". Amounts are
// exact decimals: the gross amount to ten places, shown to two.
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinproven_imprima_vencimiento_semanal_cpp {

using ModUtil::NumeroDecimal;

// Prints the weekly maturities by issuer and instrument and works out the gross amount and
// retention of coupons from the face value, which is taken as net. For each row,
// VerifiqueEmisorSemanal handles a change of pair, AcumuleSemanal adds to the sums and
// ImprimaDetalleSemanal writes the line. The sums, counts and keys live in semanal, together with
// two callbacks for the heading and the totals. The last pair is closed after the loop.
// PeriodoSemanal and SentenciaSemanal also serve the weekly summary.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Comillas(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// A column under its mask, as the run reads numbers: the masked text read back.
NumeroDecimal Leido(int n, const char* mascara) {
  // Reading the masked text back rounds the value to the decimals of the mask, so sums and printed
  // figures start from the same number.
  return ModUtil::LeaNumeroInicial(ModUtil::FormateeConMascara(Columna(n).trimmed(), QString::fromLatin1(mascara)));
}
NumeroDecimal Facial() { return Leido(10, "############0.00"); }
bool Cupon() { return Leido(5, "###########0") > NumeroDecimal(); }
bool Amortizacion() { return !Leido(4, "###########0").EsCero(); }
// All three are needed: a coupon number above zero and both retention columns filled. Without them
// there is no gross amount to print or add.
bool ConRetencion() { return Cupon() && !Columna(17).trimmed().isEmpty() && !Columna(18).trimmed().isEmpty(); }

// face × 100 / (100 − p) to ten places, p the percentage under "##0.000".
NumeroDecimal Bruto() {
  // The face is what remains after the retention, so the gross is found by dividing: a face of 920
  // with 8 percent gives 920 × 100 / 92 = 1000. When the division gives no result, the gross is 0.
  const NumeroDecimal neto = NumeroDecimal(100) - Leido(18, "##0.000");
  return (Facial() * NumeroDecimal(100)).Divida(neto, 10).value_or(NumeroDecimal());
}

// Takes text already formatted and adds the given number of blanks after it, as gaps differ along
// the line.
QString Derecha(const QString& texto, int ancho, int blancos) {
  return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)) + QString(blancos, QLatin1Char(' '));
}
QString Numero(int n) { return Derecha(ModUtil::FormateeConMascara(Columna(n).trimmed(), QStringLiteral("###########0")), 12, 1); }

QString Cuenta(int cantidad) { return QStringLiteral(" (") + QString::number(cantidad) + QLatin1Char(')'); }

const QString kMascaraTotal = QStringLiteral("##,###,###,###,##0.00");

}  // namespace ciinproven_imprima_vencimiento_semanal_cpp

QString CIINPROVEN::PeriodoSemanal(const QString& desde, const QString& hasta) {
  // Cuts DD/MM/YYYY by position: 05/03/2024 becomes "05 DE", the name of month 3 and "DE 2024".
  const auto fecha = [](const QString& f) {
    return ModUtil::FormateeConMascara(f.left(2), QStringLiteral("00")) + QStringLiteral(" DE ") +
           CERUTINA::DevuelvaNombreMes(f.mid(3, 2).toInt()) + QStringLiteral(" DE ") + f.mid(6, 4);
  };
  return fecha(desde) + QStringLiteral(" AL ") + fecha(hasta);
}

QString CIINPROVEN::SentenciaSemanal(const CIINPROVEN_Parametros& p, const char* procedimiento) {
  using ciinproven_imprima_vencimiento_semanal_cpp::Comillas;
  // A filter left empty goes as null and still fills its place, because the arguments are
  // positional. Each piece brings its own comma.
  const auto opcional = [](const QString& valor) {
    return valor.isEmpty() ? QStringLiteral("null, ") : Comillas(valor) + QLatin1Char(',');
  };
  // Custody and subcustody go together: if either is empty both are sent as null, and
  // LleneEncabezadoSemanal uses the same test for its heading. The two weekly procedures must
  // accept this one list of arguments.
  return QStringLiteral("exec marbo..") + QLatin1String(procedimiento) + QLatin1Char(' ') + opcional(p.txInstrumento) +
         opcional(p.txEmisor) +
         (p.Custodia.isEmpty() || p.Subcustodia.isEmpty()
              ? QStringLiteral("null, null,")
              : Comillas(p.Custodia) + QLatin1Char(',') + Comillas(p.Subcustodia) + QLatin1Char(',')) +
         Comillas(Funciones_Varias::ConviertaFechaSql(p.txDesde)) + QLatin1Char(',') +
         Comillas(Funciones_Varias::ConviertaFechaSql(p.txHasta)) + QLatin1Char(',') +
         (p.txMoneda.isEmpty() ? QStringLiteral("null")
                               : Comillas(ModUtil::FormateeConMascara(p.txMoneda, QStringLiteral("00")))) +
         QStringLiteral(", null, 'si','si'");
}

bool CIINPROVEN::ImprimaVencimientoSemanal(const CIINPROVEN_Parametros& p) {
  using ciinproven_imprima_vencimiento_semanal_cpp::Columna;
  const auto sentencia = [&](CorridaClasica& corrida) {
    // The callbacks let the page and break routines refill the heading and print totals without
    // knowing this method. The second one keeps a reference to the run, so it must not outlive it.
    semanal.LleneEncabezado = [this] { LleneEncabezadoSemanal(); };
    semanal.ImprimaTotales = [this, &corrida] { ImprimaTotalEmisorInstrumento(corrida); };
    InicieReporteSemanal(corrida);
    return SentenciaSemanal(p, "sp_CUST_vencimiento_semanal");
  };
  const ArchivoCorrida archivo{
      "VENCSEMANAL.TXT",
      QStringLiteral("Fecha Vencimiento,Numero Operacion,Numero Titulo,Amortizacion,Cupon,Emisor,Instrumento,"
                     "Depositante,Sucursal,Valor Facial,Custodia,SubCustodia,Lugar de Custodia,Premio"),
      [] { return ColumnasConComas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 21}); }};
  const bool bien = CorraLocal(p, sentencia, archivo, [this](CorridaClasica& corrida) {
    // The pair's keys come from the first row, already loaded, before VerifiqueEmisorSemanal is
    // first called. The totals block prints these stored names and not the columns, which by then
    // may belong to the next pair.
    semanal.InstrumentoSemanal = Columna(7).trimmed();
    semanal.EmisorSemanal = Columna(6).trimmed();
    semanal.ClaveEmisorInstrumento = semanal.EmisorSemanal + semanal.InstrumentoSemanal;
    LleneEncabezadoSemanal();
    corrida.Encabece(NombreForma());
    do {
      // The check must come first: summing before it would put the first row of a new pair into
      // the totals of the previous one.
      VerifiqueEmisorSemanal(corrida);
      AcumuleSemanal();
      ImprimaDetalleSemanal(corrida);
    } while (Funciones_Varias::HayFila());
    // The last pair has no following row to close it. Its totals are printed before they are
    // cleared, and the closing line comes last.
    AvancePaginaSemanal(corrida);
    ImprimaTotalEmisorInstrumento(corrida);
    LimpieTotalesSemanal();
    FinDelReporte(corrida, QStringLiteral("*** Fin del Reporte ***"));
  });
  semanal.ImprimaTotales = nullptr;  // it holds the run that ended
  return bien;
}

// From the row that starts the page.
void CIINPROVEN::LleneEncabezadoSemanal() {
  using namespace ciinproven_imprima_vencimiento_semanal_cpp;
  const CIINPROVEN_Parametros& p = ultimos_;
  auto& e = estado.EncabezadosProyeccion;
  e.fill(QString());
  e[0] = QStringLiteral("VENCIMIENTO SEMANAL DEL ") + PeriodoSemanal(p.txDesde, p.txHasta);
  e[1] = QStringLiteral("LUGAR DE CUSTODIA: ") + Columna(19).trimmed() + QStringLiteral(" - ") + Columna(20).trimmed();
  // These columns come from the loaded row, so the heading must be refilled once the first row of
  // the new page is current.
  e[2] = Columna(14).trimmed() + QStringLiteral("  :  ") + Columna(13).trimmed();
  e[3] = p.Custodia.isEmpty() || p.Subcustodia.isEmpty()
             ? QStringLiteral("PARA TODAS LAS CUSTODIAS Y SUBCUSTODIAS")
             : QStringLiteral("PARA LAS CUSTODIAS Y SUBCUSTODIAS: ") + p.Custodia + QStringLiteral(" - ") + p.Subcustodia;
  e[4] = QStringLiteral("EN ") + txNombreMoneda->text().trimmed();
  for (int i = 0; i < 5; ++i) e[i] = CERUTINA::Centre(e[i], 130);
  e[8] = QStringLiteral("  FECHA       NUMERO DE   NUMERO  DE  NUMERO DE      NUMERO DE NEMO. NEMO.                   "
                        "                                PORC.  IND");
  e[9] = QStringLiteral("VENCIMIEN.    OPERACION     TITULO   AMORTIZACION      CUPON   DEPO. SUCU.       VALOR FACIAL "
                        "     MONTO BRUTO    RETENCION  PREMIO EXE");
}

// The gross amount of every coupon with retention data, whatever its mark, each rounded as the
// total keeps it (four places, halves to even).
void CIINPROVEN::AcumuleSemanal() {
  using namespace ciinproven_imprima_vencimiento_semanal_cpp;
  // Slot 0 is the pair's total, 1 titles, 2 coupons, 3 amortisations and 4 the gross of the
  // coupons. The counts have no total slot, so a class is at index clase there and at 1 + clase
  // here.
  auto& t = semanal.TotalesSemanal;
  const NumeroDecimal facial = Facial();
  // Amortisations stay out of the pair's total. A title of 1000, a coupon of 50 and an
  // amortisation of 200 leave 1050 in slot 0 and 1000, 50 and 200 in the next three.
  if (!Amortizacion()) t[0] += facial;
  // Coupon is tested before amortisation, so a row with both numbers is classed as a coupon,
  // though the amortisation number still keeps it out of slot 0.
  const int clase = !Leido(5, "###########0").EsCero() ? 1 : Amortizacion() ? 2 : 0;
  t[1 + clase] += facial;
  ++semanal.CuentasSemanal[static_cast<std::size_t>(clase)];
  // Each gross is rounded before it is added, not the sum at the end: 1.00005 goes in as 1.0000
  // and 1.00015 as 1.0002.
  if (ConRetencion()) t[4] += Bruto().Redondeado(4, ModUtil::Redondeo::MitadAlPar);
}

void CIINPROVEN::ImprimaDetalleSemanal(CorridaClasica& corrida) {
  using namespace ciinproven_imprima_vencimiento_semanal_cpp;
  // Called before the line is built, so that any new page is begun before the row is written.
  AvancePaginaSemanal(corrida);
  QString linea = Derecha(Columna(1), 10, 1) + Numero(2) + Numero(3) + Numero(4) + Numero(5) +
                  CERUTINA::AjusteIzquierda(Columna(8).trimmed(), 5) + QLatin1Char(' ') +
                  CERUTINA::AjusteIzquierda(Columna(9).trimmed(), 5) + QLatin1Char(' ') +
                  Derecha(ModUtil::FormateeConMascara(Facial(), QStringLiteral("###,###,###,##0.00")), 18, 1);
  if (!ConRetencion()) {
    // Thirty blanks stand for the two missing amounts, 16 + 1 and 12 + 1, so the premium and the
    // mark stay in their columns.
    linea += QString(30, QLatin1Char(' '));
  } else if (Columna(16).trimmed() != QLatin1String("N")) {
    linea += Derecha(ModUtil::FormateeConMascara(Facial(), QStringLiteral("###,###,###,##0.00")), 16, 1) +
             Derecha(QStringLiteral("0.00"), 12, 1);
  } else {
    const NumeroDecimal bruto = Bruto();
    // The retention is taken on the gross: 1000 at 8 percent gives 80, and 1000 less 80 is the
    // face of 920 again. Ten places are kept until the mask shows two.
    const NumeroDecimal retencion =
        (bruto * ModUtil::LeaNumeroInicial(Columna(18))).Divida(NumeroDecimal(100), 10).value_or(NumeroDecimal());
    linea += Derecha(ModUtil::FormateeConMascara(bruto, QStringLiteral("###,###,##0.00")), 16, 1) +
             Derecha(ModUtil::FormateeConMascara(retencion, QStringLiteral("###,##0.00")), 12, 1);
  }
  linea += Derecha(ModUtil::FormateeConMascara(Columna(21).trimmed(), QStringLiteral("#0.0000")), 7, 2) +
           CERUTINA::AjusteDerecha(Columna(16).trimmed(), 1);
  Escriba(corrida, linea);
}

// The totals of the pair just closed; a page just begun opens without a rule.
void CIINPROVEN::ImprimaTotalEmisorInstrumento(CorridaClasica& corrida) {
  using namespace ciinproven_imprima_vencimiento_semanal_cpp;
  using LineasInforme::Monto;
  AvancePaginaSemanal(corrida);
  const QString regla(132, QLatin1Char('_'));
  // LineaProyeccion holds the last line written through Escriba. An underscore at its fifth
  // character means a rule has just been printed, and a second one is not added.
  if (estado.LineaProyeccion.mid(4, 1) != QLatin1String("_")) Escriba(corrida, regla);
  const auto& t = semanal.TotalesSemanal;
  const auto& n = semanal.CuentasSemanal;
  // Titles pair slot 1 with count 0; below, amortisations pair 3 with 2 and coupons 2 with 1. Slot
  // 0 has no count beside it.
  Escriba(corrida, QStringLiteral("  TOTAL DE TITULOS          --> ") + Monto(t[1], kMascaraTotal, 20) + Cuenta(n[0]));
  Escriba(corrida, QStringLiteral("  TOTAL DE AMORTIZACIONES   --> ") + Monto(t[3], kMascaraTotal, 20) + Cuenta(n[2]) +
                       QString(5, QLatin1Char(' ')) + QStringLiteral("TOTAL DEL EMISOR-INSTRUMENTO : ") +
                       semanal.EmisorSemanal.trimmed() + QStringLiteral(" - ") + semanal.InstrumentoSemanal.trimmed() +
                       QStringLiteral("  --> ") + Monto(t[0], kMascaraTotal, 20));
  QString cupones = QStringLiteral("  TOTAL DE CUPONES          --> ") + Monto(t[2], kMascaraTotal, 20) + Cuenta(n[1]);
  // The test uses the value at two decimals, so a total of 0.0040 reads as 0.00 and the gross text
  // is left off instead of showing a zero.
  if (ModUtil::LeaNumeroInicial(ModUtil::FormateeConMascara(t[4], QStringLiteral("#####0.00"))) > NumeroDecimal())
    cupones += QStringLiteral("   MONTO BRUTO DE LOS CUPONES   : ") + QString(15, QLatin1Char(' ')) +
               Monto(t[4], kMascaraTotal, 20);
  Escriba(corrida, cupones);
  Escriba(corrida, regla);
  // Only the counts are cleared here. The amounts remain until LimpieTotalesSemanal, so printing
  // the block twice would repeat the amounts with counts of 0.
  semanal.CuentasSemanal = {};
}
