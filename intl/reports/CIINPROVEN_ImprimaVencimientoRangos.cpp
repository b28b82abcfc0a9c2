// The local maturities between two dates of a participant: the checks, the statement, then the
// report with its blocks of totals on the printer or the viewer, or the rows to "VENRANGO.TXT".
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ciinproven_imprima_vencimiento_rangos_cpp {

// Lists maturities between two dates in blocks by custody place, day and custody.
// ImprimaVencimientoRangos checks the caller and the fields, asks SentenciaRangos for the
// statement that suits the destination and gives CorraLocal one routine for the file and another
// for the report. In the report, each row first passes VerifiqueCortesRangos, which closes
// finished blocks and accumulates, and is then printed by ImprimaDetalleRangos. The block keys and
// sums are kept in rangos, so the keys must be taken from the first row before the loop starts.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Comillas(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// The trailing blank separates the columns, so a field takes its width plus one on the line.
QString Derecha(const QString& texto, const char* mascara, int ancho) {
  return CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(texto, QString::fromLatin1(mascara)),
                                 static_cast<std::int16_t>(ancho)) +
         QLatin1Char(' ');
}

// The account and sub-account of the client box, each quoted (null when empty) with its comma.
QString Cuenta(const QString& cliente) {
  // The box holds both codes run together, three characters each: "001002" gives '001','002',.
  // Both branches supply two arguments, because the procedure takes them by position.
  if (cliente.isEmpty()) return QStringLiteral("null, null, ");
  return Comillas(cliente.left(3).trimmed()) + QLatin1Char(',') + Comillas(cliente.mid(3, 3).trimmed()) +
         QLatin1Char(',');
}

// Two digits ("1" goes as '01'); null when empty.
QString Moneda(const QString& moneda) {
  return moneda.isEmpty() ? QStringLiteral("null") : Comillas(ModUtil::FormateeConMascara(moneda, QStringLiteral("00")));
}

// Day, month name and year of a DD/MM/YYYY date; the day under its own mask.
QString Fecha(const QString& fecha, const QString& dia) {
  // The date is cut by position, month at 3 and year at 6, so a date without its leading zeros
  // would be cut wrongly. The caller supplies whatever separates the day from the month name.
  return dia + CERUTINA::DevuelvaNombreMes(fecha.mid(3, 2).toInt()) + QStringLiteral(" DE ") + fecha.mid(6, 4);
}

// Used both to let the caller run the report and to decide whether the file shows the account
// description.
bool Participante(const QString& tipo) { return tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS"); }

// Twenty-three names for the twenty-three columns the file routine writes, in the same order; a
// column added to one must be added to the other.
const char* const kEncabezadoArchivo =
    "Numero de Operacion,Fecha de Operacion,Numero de Titulo,Numero de Cupon,Numero de Amortizacion,Consecutivo,"
    "Fecha de Vencimiento,Depositante,Sucursal,Emisor,Instrumento,Serie,Custodia,SubCustodia,Cuenta,SubCuenta,"
    "Descripcion Cuenta,Valor Facial,Moneda,Descripcion Moneda,Lugar de Custodia,Tasa Facial,Periodicidad";

}  // namespace ciinproven_imprima_vencimiento_rangos_cpp

QString CIINPROVEN::SentenciaRangos(const CIINPROVEN_Parametros& p) {
  using namespace ciinproven_imprima_vencimiento_rangos_cpp;
  // The dates, depositor and branch open both statements in the same order; the arguments differ
  // only after them.
  const QString inicio = Comillas(Funciones_Varias::ConviertaFechaSql(p.txDesde)) + QLatin1Char(',') +
                         Comillas(Funciones_Varias::ConviertaFechaSql(p.txHasta)) + QLatin1Char(',') +
                         Comillas(p.txDepositante) + QLatin1Char(',') + Comillas(p.txSucursal) + QLatin1Char(',');
  const QString usuario = Comillas(ModUtil::DevuelvaParametro("u"));
  // The file has its own procedure, which takes the currency near the end, just before the user.
  // The report's procedure takes it right after the branch. As the arguments go by position, the
  // two branches can't be merged by changing the name alone.
  if (p.destino == QLatin1String("ARCHIVO"))
    return QStringLiteral("exec marbo..sp_CUST_RepVenciRangosASCII  ") + inicio + QStringLiteral("null, null, ") +
           Cuenta(p.txCliente) + QStringLiteral(" null, ") + Moneda(p.txMoneda) + QLatin1Char(',') + usuario;
  return QStringLiteral("exec marbo..sp_CUST_reporte_venci_rangos  ") + inicio +
         (p.txMoneda.isEmpty() ? QStringLiteral(" null, ") : Moneda(p.txMoneda) + QLatin1Char(',')) +
         QStringLiteral("null, null, ") + Cuenta(p.txCliente) + QStringLiteral(" null, ") + usuario;
}

// The caller's class is checked on every destination, the file's too: a company outside the
// exchange that is no participant gets no report and no file.
bool CIINPROVEN::ImprimaVencimientoRangos(const CIINPROVEN_Parametros& p) {
  using namespace ciinproven_imprima_vencimiento_rangos_cpp;
  const QString tipo = ModUtil::DevuelvaParametro("i");
  // An empty statement is how this step turns the run down. The report state is initialised before
  // the checks, so it is reset even when the run is refused.
  const auto sentencia = [&](CorridaClasica& corrida) {
    InicieReporteRangos(corrida);
    // Three conditions must hold together to refuse: another company's code, a type other than
    // BOLSA and no participant type. A PUEST or DEPOS caller passes whatever its company.
    if (gSiglaEmpresa != ModUtil::DevuelvaParametro("t") && tipo != QLatin1String("BOLSA") && !Participante(tipo))
      return QString();
    // A branch has meaning only under a depositor. Both empty is accepted, and so is a depositor
    // without a branch.
    if (!p.txSucursal.isEmpty() && p.txDepositante.isEmpty()) {
      plataforma::Beep();
      plataforma::MsgBox(QStringLiteral(" En un depositante los campos Depositante y Sucursal debe permanecer llenos"),
                         plataforma::vbExclamation, gNombreEmpresa);
      return QString();
    }
    return SentenciaRangos(p);
  };
  // Worked out before the run and captured by value, so the file routine does not ask for the
  // caller's type on each row.
  const bool conDescripcion = Participante(tipo);
  const ArchivoCorrida archivo{"VENRANGO.TXT", QString::fromLatin1(kEncabezadoArchivo), [conDescripcion] {
                               QStringList campos;
                               // Column 17 is the account description in this procedure's rows.
                               // Callers that are no participants get a blank in its place instead
                               // of one field less, which keeps the later columns under their
                               // names.
                               for (int n = 1; n <= 23; ++n)
                                 campos << (n == 17 && !conDescripcion ? QStringLiteral(" ") : Columna(n));
                               return LineaComas::Linea(campos);
                             }};
  return CorraLocal(p, sentencia, archivo, [this](CorridaClasica& corrida) {
    // The keys and the heading both read the first row, already loaded, and must be ready before
    // the first page is begun.
    TomeClavesRangos();
    LleneEncabezadoRangos();
    corrida.Encabece(NombreForma());
    EncabezadoLoc(corrida);
    do {
      // Breaks come before the detail so that the totals of a finished block are printed above the
      // first row of the next.
      VerifiqueCortesRangos(corrida);
      ImprimaDetalleRangos(corrida);
    } while (Funciones_Varias::HayFila());
    // The last block has no later row to close it, so its totals are printed here, ahead of the
    // closing line.
    FinReporteRangos(corrida);
    FinDelReporte(corrida, QStringLiteral("*** Fin del Reporte ***"));
  });
}

// Filled once from the first row and repeated on every page.
void CIINPROVEN::LleneEncabezadoRangos() {
  using namespace ciinproven_imprima_vencimiento_rangos_cpp;
  const CIINPROVEN_Parametros& p = ultimos_;
  auto& e = estado.EncabezadosProyeccion;
  e.fill(QString());
  // The two days are written differently: for 05/03/2024 the starting day is "5" filled to two
  // places, with a blank and the month after it, while the ending day is "05 DE " before the
  // month.
  e[0] = QStringLiteral("REPORTE DE VENCIMIENTO ENTRE RANGOS DEL ") +
         Fecha(p.txDesde,
               CERUTINA::AjusteIzquierda(ModUtil::FormateeConMascara(p.txDesde.left(2), QStringLiteral("#0")), 2) +
                   QLatin1Char(' ')) +
         QStringLiteral(" AL ") +
         Fecha(p.txHasta, ModUtil::FormateeConMascara(p.txHasta.left(2), QStringLiteral("00")) + QStringLiteral(" DE "));
  e[1] = QStringLiteral("PARA EL DEPOSITANTE: ") + p.txDepositante + QStringLiteral(" - ") + p.txNombreDep;
  // An empty currency means no filter, as SentenciaRangos sends null for it, and the heading says
  // so in place of a code and name.
  e[2] = p.txMoneda.isEmpty() ? QStringLiteral("PARA LA MONEDA: TODAS LAS MONEDAS")
                              : QStringLiteral("PARA LA MONEDA: ") + p.txMoneda + QStringLiteral(" - ") +
                                    txNombreMoneda->text().trimmed();
  // Columns 17 and 18 are the custody place in the report's procedure; in the file's rows, column
  // 17 is the account description.
  e[3] = QStringLiteral("LUGAR DE CUSTODIA: ") + Columna(17).trimmed() + QStringLiteral(" - ") + Columna(18).trimmed();
  for (int i = 0; i < 4; ++i) e[i] = CERUTINA::Centre(e[i], 130);
}

void CIINPROVEN::VerifiqueCortesRangos(CorridaClasica& corrida) {
  using ciinproven_imprima_vencimiento_rangos_cpp::Columna;
  // Tests go from the outermost block to the innermost and stop at the first difference, so a new
  // custody place does not also run the day's closing from here. Custody is looked at only when
  // place and day are unchanged.
  InicieBloqueRangos();
  if (Columna(17).trimmed() != rangos.LugarRangos)
    CierreLugarRangos(corrida);
  else if (Columna(3).trimmed() != rangos.DiaRangos)
    CierreDia(corrida);
  else
    VerifiqueCustodiaRangos(corrida);
  // Comes after the breaks in all cases, so the row is counted in the block it belongs to and not
  // in the one just closed.
  AcumuleRangos();
}

void CIINPROVEN::ImprimaDetalleRangos(CorridaClasica& corrida) {
  using namespace ciinproven_imprima_vencimiento_rangos_cpp;
  // Page space is checked before the line is built and written, so a row is not left below the end
  // of a full page.
  AvancePaginaRangos(corrida);
  // The columns are not printed in their numeric order, 7 coming before 6 for instance, so a
  // change here has to follow the report's heading and not the result set.
  Escriba(corrida, CERUTINA::AjusteIzquierda(Columna(1), 5) + QStringLiteral("   ") +
                       CERUTINA::AjusteIzquierda(Columna(2), 5) + QLatin1Char(' ') + Derecha(Columna(8), "#0.00", 5) +
                       Derecha(Columna(4), "############", 12) + Derecha(Columna(5), "############", 12) +
                       Derecha(Columna(7), "############", 12) + Derecha(Columna(6), "############", 12) +
                       Derecha(Columna(9), "#,###,###,###,##0.00", 20) + CERUTINA::AjusteIzquierda(Columna(3), 10) +
                       QStringLiteral("   ") + Columna(16) + QStringLiteral("   ") +
                       Derecha(Columna(10), "#,###,###,###,##0.00", 20));
}
