// Custody at ISIN level on the report engine: the query the engine asks for, then the report
// (the first page's heading here, the next ones by the engine) or the comma file.
#include <QLineEdit>

#include "foundation/ArchivoInforme.h"
#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINCUSISI.h"
#include "platform/ui/BarraEstado.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciincusisi_genere_informe_cpp {

// Reads from the row last fetched by HayFila; columns are numbered from 1.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Valor(const QLineEdit* caja) { return Funciones_Varias::ConviertaValorSql(caja->text().trimmed(), true); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

ModUtil::NumeroDecimal Monto(int columna) { return LineasInforme::Numero(Columna(columna)); }

// The mask is 18 characters long, the same width as the alignment, so the three amounts of a row
// stay in their columns.
QString Mascara(const ModUtil::NumeroDecimal& monto) {
  return CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(monto, QStringLiteral("###,###,###,##0.00")), 18);
}

}  // namespace ciincusisi_genere_informe_cpp

// Sends the query with the filters as they stand in the boxes and reports whether a first row
// came. That first HayFila already fetches the row, so whoever prints next has to use the current
// row before asking for another.
bool CIINCUSISI::infObtieneDatosInforme() {
  using namespace ciincusisi_genere_informe_cpp;
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  // A custodian goes as a quoted text only when its number is above zero. An empty box or "0"
  // gives zero and is sent as an unquoted null, while "42" is sent in quotes.
  const QString custodio = txCustodio->text().trimmed().toLongLong() > 0 ? Literal(txCustodio->text().trimmed())
                                                                           : QStringLiteral("null");
  ModUtil::EjecuteSql(
      QStringLiteral("execute custodia..sp_INT_InformeCarteraDep\r\n @fecha       =") +
      Literal(Funciones_Varias::ConviertaFechaSql(txFecha->text().trimmed())) + QStringLiteral("\r\n,@nem_dep     =") +
      Valor(txDepositante) + QStringLiteral("\r\n,@nem_suc     =") + Valor(txSucursal) +
      QStringLiteral("\r\n,@cliente     =") + Valor(txCliente) + QStringLiteral("\r\n,@instrumento =") +
      Valor(txInstrumento) + QStringLiteral("\r\n,@emisor      =") + Valor(txEmisor) +
      QStringLiteral("\r\n,@serie       =") + Valor(txSerie) + QStringLiteral("\r\n,@operacion   =") +
      Valor(txOperacion) + QStringLiteral("\r\n,@moneda      =") + Valor(txMoneda) +
      QStringLiteral("\r\n,@custodio    =") + custodio + QStringLiteral("\r\n,@sistema     ='VORTA'") +
      QStringLiteral("\r\n,@proceso     ='CIINCUIS'\r\n,@empresa     =") + Literal(ModUtil::DevuelvaParametro("t")) +
      QStringLiteral("\r\n,@usuario     =") + Literal(ModUtil::DevuelvaParametro("u")) +
      QStringLiteral("\r\n,@resumen_isin=1"));
  return Funciones_Varias::HayFila();
}

// Writes the comma file or prints the report, according to the engine's destination. Both paths
// start from the row that infObtieneDatosInforme left current.
void CIINCUSISI::infGeneraInforme() {
  if (informe.Destino == QLatin1String("ARCHIVO")) {
    GenereArchivo();
    return;
  }
  // The engine receives the font chosen in the globals before InicioInforme starts the output.
  informe.NombreLetra = gLetraInforme;
  informe.TamañoLetra = gTamanoLetra;
  informe.Negrita = gNegrita;
  informe.Itálica = gCursiva;
  informe.Sobre = gTachada;
  informe.Subrayada = gSubrayada;
  if (!informe.InicioInforme()) return;  // the engine told the cancel
  // Besides zeroing the sums this makes both group texts null again, the sign by which
  // ImprimaLineaIsin knows the first row.
  estado = Estado();
  informe.CantidadColumnas = 133;
  informe.ImprimioAlgo = false;
  // Has to come before ImprimaEncabezado, which is handed the gEncabezado texts filled here.
  infLleneEncabezado();
  std::int16_t paginas = 0, lineas = 0;
  if (!CERUTINA::ImprimaEncabezado(QStringLiteral("CIINCUSISI"), gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4,
                                   gEncabezado5, gEncabezado6, gEncabezado7, gEncabezado8, gEncabezado9, gEncabezado10,
                                   133, informe.Destino, paginas, lineas))
    throw ErrorInforme{ErrorInforme::kDispositivo, QString()};
  // The first heading is printed outside the engine, so its page and line counts are handed over
  // for the engine to go on from there instead of from zero.
  informe.ContadorPaginas = paginas;
  informe.ContadorLineas = lineas;
  informe.ImprimioAlgo = true;
  // Prints before fetching: the first row is already current, and a plain while on HayFila would
  // skip it.
  do ImprimaLineaIsin();
  while (Funciones_Varias::HayFila());
  // A change of group closes the previous one inside the loop, but no row follows the last group,
  // so its totals are printed here. The custodian comes before the currency that contains it, as
  // in ImprimaLineaIsin.
  ImprimaTotalCustodio();
  ImprimaTotalMoneda();
  informe.FinInforme();
  ModUtil::CanceleResultados();
}

// Detects group changes by comparing the row with the texts kept in estado. It counts on the rows
// arriving together by currency and, within it, by custodian; a group that came back later would
// get a second title and a second total.
void CIINCUSISI::ImprimaLineaIsin() {
  using namespace ciincusisi_genere_informe_cpp;
  const QString moneda = QLatin1Char('[') + Columna(1) + QStringLiteral("] ") + Columna(2).trimmed();
  // The number takes the first six characters, so custodian 42 is kept as four blanks, "42" and
  // then the name. The comparison below and the custodian title cut the text at that same point.
  const QString custodio = CERUTINA::AjusteDerecha(Columna(3).trimmed(), 6) + Columna(4);
  // Null means that no group is open yet. The first row stores its own texts here, so the change
  // test further down finds no difference and prints no empty totals.
  if (estado.moneda.isNull()) {
    estado.moneda = moneda;
    ImprimaTituloMoneda();
  }
  if (estado.custodio.isNull()) {
    estado.custodio = custodio;
    ImprimaTituloCustodio();
  }
  // Takes the two characters after the bracket: in "[01] " followed by the name that is "01".
  // Column 1 therefore has to be exactly two characters long for equal currencies to match.
  const bool otraMoneda = estado.moneda.mid(1, 2) != Columna(1);
  // Custodians are compared as numbers, so padding does not matter. A new currency also closes the
  // custodian when its number is the same, because custodian totals belong to one currency.
  if (Columna(3).trimmed().toLongLong() != estado.custodio.left(6).trimmed().toLongLong() || otraMoneda) {
    // The totals go out before the new texts are stored, because ImprimaTotalMoneda takes its
    // label from estado.moneda. The new currency title then precedes the custodian title.
    ImprimaTotalCustodio();
    estado.custodio = custodio;
    if (otraMoneda) {
      ImprimaTotalMoneda();
      estado.moneda = moneda;
      ImprimaTituloMoneda();
    }
    ImprimaTituloCustodio();
  }
  const ModUtil::NumeroDecimal nominal = Monto(10), pignorado = Monto(11);
  // While the fields fit their widths, the text before the first amount takes 64 characters, the
  // margin that ImprimaTotal leaves before its sums. The third amount is the nominal less the
  // pledged one: 1,000.00 and 250.00 give 750.00.
  informe.ImprimaLinea(QString(16, QLatin1Char(' ')) + CERUTINA::AjusteDerecha(Columna(5), 12) + QLatin1Char(' ') +
                       CERUTINA::AjusteIzquierda(Columna(6), 5) + QLatin1Char(' ') +
                       CERUTINA::AjusteIzquierda(Columna(7), 5) + QLatin1Char(' ') +
                       CERUTINA::AjusteDerecha(Columna(8), 10) + QLatin1Char(' ') +
                       CERUTINA::AjusteDerecha(Columna(9), 10) + QStringLiteral("  ") + Mascara(nominal) +
                       QLatin1Char(' ') + Mascara(pignorado) + QLatin1Char(' ') + Mascara(nominal - pignorado) +
                       QLatin1Char(' '));
  // Runs after the group change has been dealt with, so a row that opens a group counts in the new
  // one. Currency sums are built from the rows, not from the custodian totals.
  for (Grupo* grupo : {&estado.totalMoneda, &estado.totalCustodio}) {
    ++grupo->registros;
    grupo->nominal += nominal;
    grupo->pignorado += pignorado;
  }
}

// The rows as comma lines, the count growing in the status bar; the file is in place only once
// complete, so a failure leaves any older one as it was.
void CIINCUSISI::GenereArchivo() {
  using ciincusisi_genere_informe_cpp::Columna;
  // The suggested file name starts with the "t" parameter unless "i" is BOLSA, when it starts
  // directly with ISIN; the cut-off date and .TXT follow.
  const QString empresa = ModUtil::DevuelvaParametro("i").trimmed() == QLatin1String("BOLSA")
                              ? QString()
                              : ModUtil::DevuelvaParametro("t").trimmed();
  const QString ruta = CERUTINA::EscojaArchivoInforme(
      CorridaClasica::kArchivoAscii, CERUTINA::CarpetaInformes(),
      empresa + QStringLiteral("ISIN") + Funciones_Varias::ConviertaFechaSql(txFecha->text().trimmed()) +
          QStringLiteral(".TXT"));
  // No path means that no file was chosen, and it ends the run as a cancellation before a file
  // object exists.
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  ArchivoInforme archivo(ruta);
  // The engine's line counter serves as the record count here, since this path prints no pages.
  informe.ContadorLineas = 0;
  do {
    ++informe.ContadorLineas;
    // Columns 2 and 4, the currency and custodian names, are left out, and so is the available
    // amount, which can be worked out from columns 10 and 11.
    archivo.Escriba(LineaComas::Linea({Columna(1), Columna(3), Columna(5), Columna(6), Columna(7), Columna(8),
                                       Columna(9), Columna(10), Columna(11)}));
    if (Tablero) Tablero->FijeTextoPanel(1, QString::number(informe.ContadorLineas) + QStringLiteral(" registros transferidos"));
  } while (Funciones_Varias::HayFila());
  // Comes after the last row, as this is what puts the finished file in place; the message follows
  // it so that success is told only then.
  archivo.Confirme();
  plataforma::MsgBox(QString::number(informe.ContadorLineas) + QStringLiteral(" registros transferidos al archivo indicado"));
}
