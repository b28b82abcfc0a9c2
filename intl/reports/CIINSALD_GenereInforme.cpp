// The net balances run: the statement, then the report to the printer or the viewer, the comma
// file of the rows or the regulator's balance file.
#include <QLineEdit>

#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinsald_genere_informe_cpp {

// The text comes back untrimmed, so callers that need it without padding trim it themselves.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
// Column n as the server sent it, valid until the next column read through `linea`.
QStringView Vista(LineaFija& linea, int n) { return linea.ColumnaEntera(ModUtil::ConexionCompartida().VistaColumna(n)); }

// Built once and shared by the lines of the run. It is 18 characters long, the width ImprimaLinea
// gives the balance.
const ModUtil::MascaraNumerica kMascaraSaldo(QStringLiteral("###,###,###,##0.00"));

// The text columns of a balance line, left-aligned: column, width, blanks after it.
struct CampoLinea {
  int columna, ancho, blancos;
};
// The order is that of the printed line, not of the result's columns. The fields and their blanks
// take 57 characters; after the 5 leading blanks, the balance fills positions 63 to 80.
const CampoLinea kCamposLinea[] = {{2, 12, 3}, {7, 6, 3}, {8, 5, 3}, {9, 12, 3}, {3, 6, 4}};

}  // namespace ciinsald_genere_informe_cpp

QString CIINSALD::SentenciaInforme(const CIINSALD_Parametros& p) const {
  using ciinsald_genere_informe_cpp::Literal;
  using ciinsald_genere_informe_cpp::Valor;
  // Values typed on the screen go through a conversion or quoting helper before they join the
  // statement, and a new filter must do the same. The first parameter has no comma because it
  // follows the procedure's name.
  const QString fecha = Literal(Funciones_Varias::ConviertaFechaSql(p.txFecha));
  const QString cierre = QStringLiteral("\r\n,@sistema='VORTA'\r\n,@proceso='CIINSALD'\r\n,@empresa=") +
                         Literal(ModUtil::DevuelvaParametro("t")) + QStringLiteral("\r\n,@usuario=") +
                         Literal(ModUtil::DevuelvaParametro("u"));
  const QString filtros = QStringLiteral("\r\n @fecha=") + fecha + QStringLiteral("\r\n,@nem_dep=") +
                          Valor(p.txDepositante) + QStringLiteral("\r\n,@nem_suc=") + Valor(p.txSucursal) +
                          QStringLiteral("\r\n,@moneda=") + Valor(p.txMoneda) + QStringLiteral("\r\n,@cliente=") +
                          Valor(p.txCliente);
  // The balance file has its own procedure, which takes the Isin as @num_isi where the report's
  // takes @isin. Both get the same date, depositant, branch, currency and client filters.
  if (p.destino == QLatin1String("XMLSALDOS"))
    return QStringLiteral("execute custodia..sp_INT_InformeCarteraXML") + filtros + QStringLiteral("\r\n,@num_isi=") +
           Valor(p.Isin) + cierre + QStringLiteral("\r\n,@tipo=") + Literal(p.Secciones());
  return QStringLiteral("execute custodia..sp_INT_InformeSaldosNetos") + filtros + QStringLiteral("\r\n,@isin=") +
         Valor(p.Isin) + QStringLiteral("\r\n,@tipo=") + Literal(p.Secciones()) + cierre;
}

bool CIINSALD::GenereInforme(const CIINSALD_Parametros& p) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  AviseTablero(QStringLiteral("Obteniendo información de la base de datos..."));
  // The callback refers to p and does not copy it, so it has to run before this method returns.
  return CorraConsulta(SentenciaInforme(p), p.destino, PalabrasError::ConsultaPrimero,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

void CIINSALD::Produzca(CorridaClasica& corrida, const CIINSALD_Parametros& p) {
  if (p.destino == QLatin1String("ARCHIVO")) {
    AviseTablero(QStringLiteral("Generando el archivo texto ..."));
    const int filas = corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("MEN.TXT")),
                                             QString(), [] {
                                               QStringList campos;
                                               // The comma file takes columns 1 to 10 as they come,
                                               // without the groups or sums of the printed report.
                                               for (int n = 1; n <= 10; ++n) campos << ciinsald_genere_informe_cpp::Columna(n);
                                               return LineaComas::Linea(campos);
                                             });
    CorridaClasica::AviseTransferidos(filas);
    return;
  }
  // Any destination that starts with "XML" goes to the virtual GenereXml, so a derived screen can
  // add its own kind of file without changing this method.
  if (p.destino.startsWith(QLatin1String("XML"))) {
    GenereXml(p);
    return;
  }
  PrepareImpresoraOVisor(corrida);
  InicieCorrida(corrida);
  gAnchoInforme = 130;
  // Set after InicieCorrida, which clears the groups, and before the heading is printed. It must
  // be built exactly as the key in ImprimaLinea, or the first row would count as a change of
  // depositant.
  estado.depositante = CERUTINA::AjusteIzquierda(ciinsald_genere_informe_cpp::Columna(5), 5) + QLatin1Char('-') +
                       ciinsald_genere_informe_cpp::Columna(6).trimmed();
  corrida.Encabece(NombreForma());
  // The first row is already current on entry, as the key above was read from it, so the line is
  // printed before asking for the next row.
  do ImprimaLinea(corrida, p.opSi);
  while (Funciones_Varias::HayFila());
  // No later row comes to close the last groups, so their subtotal and total are printed here.
  ImprimaSubtotalTipo(corrida);
  ImprimaTotalMoneda(corrida);
  corrida.Termine();
}

void CIINSALD::GenereXml(const CIINSALD_Parametros& p) {
  const QString ruta = ArchivoXmlControl::EscojaArchivo(QStringLiteral("Geración del XML de Saldos"),
                                                        QStringLiteral("Saldos") + p.txDepositante + QStringLiteral(".xml"));
  // An empty path means no file was chosen; the exception ends the run as cancelled instead of
  // letting it pass for a finished one.
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  AviseTablero(QStringLiteral("Generando el archivo XML ..."));
  GenereXmlSaldos(ruta);
}

// The groups are compared on views of the row, their texts built only when they change: the
// report runs to tens of thousands of lines.
void CIINSALD::ImprimaLinea(CorridaClasica& corrida, bool porCliente) {
  using ciinsald_genere_informe_cpp::Columna;
  using ciinsald_genere_informe_cpp::Vista;
  linea_.Vacie();
  linea_.Agregue(Vista(linea_, 5), 5, 0);
  linea_.Agregue(QLatin1StringView("-"));
  linea_.Agregue(Vista(linea_, 6).trimmed());
  const bool otroDepositante = linea_.Vista() != estado.depositante;
  // The key is copied into its own text because linea_ is emptied further down and reused for the
  // printed line.
  const QString depositante = otroDepositante ? linea_.Vista().toString() : estado.depositante;
  const GruposCartera::Fila fila{
      [this] { return Columna(3) + (restringido_ ? Columna(12) : QStringLiteral("acceso restringido")); },
      [] { return QLatin1Char('[') + Columna(10) + QStringLiteral("] ") + Columna(11).trimmed(); },
      Vista(linea_, 1).trimmed().toInt()};
  const GruposCartera::Piezas piezas = GruposCartera::PiezasDe(*this, corrida);
  estado.Abra(fila, porCliente, piezas);
  // The stored currency reads like "[01] name", so two characters from position 1 give "01", to be
  // compared with column 10. The client's text begins with its 6-character code from column 3.
  // Changing either format in the row's lambdas breaks these tests.
  const bool otraMoneda = QStringView(estado.moneda).mid(1, 2) != Vista(linea_, 10);
  const bool otroCliente = QStringView(estado.cliente).left(6) != Vista(linea_, 3);
  estado.Cambie(fila, porCliente, otroDepositante, depositante, otroCliente, otraMoneda, piezas);
  LineasInforme::Numero(Vista(linea_, 4), saldo_);
  linea_.Vacie();
  linea_.Blancos(5);
  for (const ciinsald_genere_informe_cpp::CampoLinea& campo : ciinsald_genere_informe_cpp::kCamposLinea) {
    linea_.Agregue(Vista(linea_, campo.columna), campo.ancho, 0);
    linea_.Blancos(campo.blancos);
  }
  linea_.Agregue(ciinsald_genere_informe_cpp::kMascaraSaldo, saldo_, 18, -1);
  // Checked after the group changes, whose titles may have used up lines of the page, and right
  // before the line itself.
  SaltePagina(corrida, false);
  corrida.Escriba(linea_.Texto());
  // Added only after Cambie has dealt with the group change; earlier, the first balance of a new
  // group would be counted in the old one. With 100 and 50 in one section and 30 in the next, the
  // first subtotal must be 150, not 180.
  estado.subtotal += saldo_;
  estado.totalMoneda += saldo_;
}
