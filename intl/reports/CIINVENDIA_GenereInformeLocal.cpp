// The local maturities runs, of the maturities and of the repurchases the daily maturity
// process prepared: who may ask, the statement, the report's rows and the file.
#include <QLineEdit>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "intl/reports/CIINVENDIA.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ciinvendia_genere_informe_local_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Izquierda(const QString& texto, int ancho) { return CERUTINA::AjusteIzquierda(texto, static_cast<std::int16_t>(ancho)); }
QString Derecha(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)); }
// Trims the column before formatting, so that the blanks padding a number do not reach the mask.
QString Mascara(int columna, const char* mascara) {
  return ModUtil::FormateeConMascara(Columna(columna).trimmed(), QString::fromLatin1(mascara));
}
// DD/MM/YYYY as YYYYMMDD.
QString FechaArchivo(int columna) {
  // Cuts by position: 05/03/2024 gives 2024, 03 and 05, joined as 20240305. An empty column gives
  // an empty text.
  const QString f = Columna(columna).trimmed();
  return f.mid(6, 4) + f.mid(3, 2) + f.left(2);
}
// Indexed by the maturity type less one, so the order is tied to the codes 1 to 5 and has to agree
// with kEtiquetas, which labels the totals by the same index.
const char* const kTipos[] = {"PAGAR", "ENTREGAR", "COBRAR", "REVISAR", "INFORMAR"};
// The maturity type's text; empty outside 1 to 5.
QString Tipo() {
  // toInt gives 0 for an empty or non-numeric column, which then falls outside the range. Type 3
  // reads kTipos[2], COBRAR.
  const int tipo = Columna(19).trimmed().toInt();
  return tipo >= 1 && tipo <= 5 ? QString::fromLatin1(kTipos[tipo - 1]) : QString();
}
// The pieces are joined as they stand, so each one but the last carries its own closing comma. The
// 23 names follow the order in which LineaArchivoLocal adds its fields for BOLSA; a field moved
// there has to move here too.
const char* const kEncabezadoBolsa[] = {
    "Depositante,Sucursal,Emisor,Instrumento,Número de Operación,Número de Título,",
    "Número de Amortización,Número de Cupón,Días de Vencimiento,",
    "Fecha de Vencimiento,Valor Facial,Tipo de Vencimiento,Mantenimiento de Valor,",
    "Tasa Facial,Periodicidad,Fecha de Inclusión,Indicador de Existencia,",
    "Indicador de Exento,Número de serie,Estado,Custodia,SubCustodia,Moneda"};
QString EncabezadoArchivo() {
  if (ModUtil::DevuelvaParametro("i").trimmed() != QLatin1String("BOLSA")) return QString();
  QString encabezado;
  // The names hold accented letters in UTF-8; read as Latin-1, each accent would become two
  // characters.
  for (const char* parte : kEncabezadoBolsa) encabezado += QString::fromUtf8(parte);
  return encabezado;
}

}  // namespace ciinvendia_genere_informe_local_cpp

// Returns five SQL values ready to join: depositant, branch, the two halves of the client's
// account, and currency. An empty list means the run may not go on, and both statement builders
// test for it before they index.
QStringList CIINVENDIA::ArgumentosLocales(const CIINVENDIA_Parametros& p) {
  const QString empresa = ModUtil::DevuelvaParametro("t").trimmed();
  const QString tipo = ModUtil::DevuelvaParametro("i").trimmed();
  const bool bolsa = empresa == gSiglaEmpresa || tipo == QLatin1String("BOLSA");
  const bool vacio = p.txDepositante.trimmed().isEmpty() || p.txSucursal.trimmed().isEmpty();
  // A user of another kind is turned away without a message; the message below is for depositant
  // users who left a field blank.
  if (!bolsa && tipo != QLatin1String("PUEST") && tipo != QLatin1String("DEPOS")) return {};
  if (!bolsa && vacio) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" En un depositante los campos Depositante y Sucursal debe permanecer llenos"),
                       plataforma::vbExclamation, gNombreEmpresa);
    return {};
  }
  QStringList a;
  // One blank field makes both null: a depositant typed without its branch does not narrow the
  // query.
  if (vacio)
    a << QStringLiteral("null") << QStringLiteral("null");
  else
    a << ModUtil::EncierreEnComillas(p.txDepositante.trimmed()) << ModUtil::EncierreEnComillas(p.txSucursal.trimmed());
  // The client is split by position, before trimming: 123456 becomes 123 and 456, and "12 456"
  // becomes 12 and 456.
  if (p.txCliente.trimmed().isEmpty())
    a << QStringLiteral("null") << QStringLiteral("null");
  else
    a << ModUtil::EncierreEnComillas(p.txCliente.left(3).trimmed()) << ModUtil::EncierreEnComillas(p.txCliente.mid(3, 3).trimmed());
  a << NumeroInicialSql(p.txMoneda);
  return a;
}

QString CIINVENDIA::SentenciaLocal(const CIINVENDIA_Parametros& p, bool recompra) {
  const QStringList a = ArgumentosLocales(p);
  if (a.isEmpty()) return QString();
  // The repurchase procedure takes the five values alone, in the order ArgumentosLocales gives
  // them.
  if (recompra) return QStringLiteral("exec marbo..sp_CUST_ReporteVencRecompras ") + a.join(QLatin1Char(','));
  const QString nulo = QStringLiteral("null");
  // Ten arguments by position: depositant and branch first, the account halves fifth and sixth,
  // the currency seventh, the server date eighth. The nulls hold the places between, so none can
  // be dropped.
  return QStringLiteral("exec marbo..sp_CUST_reporte_vencimientos ") +
         QStringList{a[0], a[1], nulo, nulo, a[2], a[3], a[4], ModUtil::EncierreEnComillas(gFechaServidor), nulo, nulo}
             .join(QLatin1Char(','));
}

// Hands Corra the pieces of the run: a preparation that returns the statement, the file's heading
// and line builder, and the report printer. The preparation returns an empty statement when the
// dates are missing or the user's arguments are refused.
bool CIINVENDIA::GenereInformeLocal(const CIINVENDIA_Parametros& p) {
  return Corra(
      p,
      [&](CorridaClasica& corrida) {
        if (!FechasPresentes()) return QString();
        InicieReporteLocal(corrida);
        return SentenciaLocal(p, false);
      },
      ciinvendia_genere_informe_local_cpp::EncabezadoArchivo(), LineaArchivoLocal,
      [this](CorridaClasica& corrida) { ImprimaLocal(corrida); });
}

// Same path without the test for dates. Printer and file line are shared with the maturities, so
// this procedure's rows have to carry the same column numbers.
bool CIINVENDIA::GenereInformeRecompraLocal(const CIINVENDIA_Parametros& p) {
  return Corra(
      p,
      [&](CorridaClasica& corrida) {
        InicieReporteLocal(corrida);
        return SentenciaLocal(p, true);
      },
      ciinvendia_genere_informe_local_cpp::EncabezadoArchivo(), LineaArchivoLocal,
      [this](CorridaClasica& corrida) { ImprimaLocal(corrida); });
}

// Expects the first row to be already current, since the body runs before HayFila is asked. The
// keys are taken before the heading, which prints the custody from them, and so the first row
// closes no group.
void CIINVENDIA::ImprimaLocal(CorridaClasica& corrida) {
  TomeClavesLocal();
  corrida.Encabece(NombreForma());
  ImprimaColumnasLocal(corrida);
  do {
    // A change of type prints the subtotal and sets it to zero before the levels are tested, so a
    // close caused by the same row finds zero and does not print it again.
    const QString tipo = ciinvendia_genere_informe_local_cpp::Columna(19).trimmed();
    if (tipo != local.TipoActual) {
      local.TipoActual = tipo;
      ImprimaSubtotalTipo(corrida);
    }
    AcumuleLineaLocal(corrida);
    ImprimaLineaLocal(corrida);
  } while (Funciones_Varias::HayFila());
  FinReporteLocal(corrida);
}

// The levels the row closes, then its amount in the sums.
void CIINVENDIA::AcumuleLineaLocal(CorridaClasica& corrida) {
  using ciinvendia_genere_informe_local_cpp::Columna;
  // The branch and depositant totals are appended to the block, so each row starts from a fresh
  // one.
  InicieBloqueTotales();
  // Tested from the outermost level inwards: a new place closes currency, custody and the rest,
  // even where the inner codes happen to repeat.
  if (Columna(24).trimmed() != local.LugarActual) {
    CierreLugar(corrida);
    // CierreLugar opens no page for the next rows because it also ends the report; CierreMoneda
    // opens its own.
    NuevaPaginaLocal(corrida);
  } else if (Columna(21).trimmed() != local.MonedaActual) {
    CierreMoneda(corrida);
  } else {
    VerifiqueCustodia(corrida);
  }
  // Added after the closes, so the amount falls in the new group and not in the totals just
  // printed.
  AcumuleLocal();
}

void CIINVENDIA::ImprimaLineaLocal(CorridaClasica& corrida) {
  using namespace ciinvendia_genere_informe_local_cpp;
  AvancePaginaLocal(corrida);
  const QString cuenta = Columna(14).left(3) + Columna(15).left(3);
  // The account line comes out when the account changes, and not when column 14 starts with a
  // blank. A page break leaves CuentaLinea alone, so an account that runs on is not announced
  // again.
  if (!Columna(14).startsWith(QLatin1Char(' ')) && cuenta != local.CuentaLinea) {
    local.CuentaLinea = cuenta;
    corrida.Escriba(Izquierda(QStringLiteral("CUENTA : ") + cuenta, 20) +
                    Izquierda(QStringLiteral("DESCRIPCION : ") + Columna(26).trimmed(), 74));
  }
  const QString tipo = Tipo();
  // With a type the widths add up to 129, within the 130 of the report. They are matched by hand
  // to the titles in ImprimaColumnasLocal.
  corrida.Escriba(Izquierda(Columna(10), 5) + Blancos(1) + Izquierda(Columna(9), 5) + Blancos(2) +
                  Derecha(Mascara(1, "############"), 12) + Blancos(1) + Derecha(Mascara(3, "############"), 12) +
                  Blancos(1) + Derecha(Mascara(4, "############"), 12) + Blancos(1) +
                  Derecha(Mascara(5, "############"), 12) + Blancos(1) + Derecha(Mascara(20, "##0"), 3) + Blancos(3) +
                  Derecha(Columna(16), 10) + Blancos(2) + Derecha(Mascara(17, "#,###,###,###,##0.00"), 18) +
                  Blancos(1) + (tipo.isEmpty() ? QString() : Derecha(tipo, 8) + Blancos(1)) +
                  Derecha(Mascara(18, "#,###,###,###,##0.00"), 18));
}

// Fields padded to their widths, a comma after each but the last; the account for depositant
// users, depositant and branch for the exchange.
QString CIINVENDIA::LineaArchivoLocal() {
  using namespace ciinvendia_genere_informe_local_cpp;
  const QString empresa = ModUtil::DevuelvaParametro("i").trimmed();
  QStringList c;
  if (empresa == QLatin1String("PUEST") || empresa == QLatin1String("DEPOS"))
    c << Izquierda(Columna(14).left(3) + Columna(15).left(3), 6) << Izquierda(Columna(26), 60);
  if (empresa == QLatin1String("BOLSA")) c << Izquierda(Columna(7), 5) << Izquierda(Columna(8), 5);
  c << Izquierda(Columna(10), 5) << Izquierda(Columna(9), 5);
  for (int n : {1, 3, 4, 5}) c << Izquierda(Columna(n), 12);
  c << Izquierda(Columna(20), 4) << Izquierda(FechaArchivo(16), 8) << Izquierda(Mascara(17, "############0.00"), 16);
  if (!Tipo().isEmpty()) c << Izquierda(Tipo(), 8);
  // The file's masks have no thousands separator, as its comma would split the field: 1234.5 goes
  // out as 1234.50.
  c << Izquierda(Mascara(18, "############0.00"), 16) << Izquierda(Mascara(27, "#####0.00"), 9)
    << Izquierda(Columna(28), 5) << Izquierda(FechaArchivo(29), 8) << Izquierda(Columna(30), 1)
    << Izquierda(Columna(31), 1) << Izquierda(Columna(32), 12) << Izquierda(Columna(33), 3)
    << Izquierda(Columna(12), 5) << Izquierda(Columna(13), 5) << Izquierda(Columna(21), 2);
  return LineaComas::Linea(c);
}
