// The custody movements run: the date checks, the statement, then the report to the printer or
// the viewer, the comma file of the movements or the regulator's movements file.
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
#include "intl/reports/CIINMOVCUS.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinmovcus_genere_informe_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }

// This run's own words: each ends in ". " and the description follows.
AvisoError Palabras(const ErrorInforme& error) {
  // The general wording stands unless the error number is one of the two tested below. The
  // description is appended in all three cases, so an empty one leaves just the sentence and its
  // trailing blank.
  QString texto = QStringLiteral("Ha ocurrido un error en la impresión. ");
  if (error.numero == ErrorInforme::kDispositivo) texto = QStringLiteral("Error en la impresión, revise la impresora. ");
  if (error.numero == ErrorInforme::kCancelado) texto = QStringLiteral("La impresión fue cancelada. ");
  return {texto + error.descripcion, plataforma::vbQuestion, QString(), false};
}

// The optional arguments, only those whose box holds something.
struct Opcional {
  const char* nombre;
  // The raw text of the box. Opcionales decides from it whether the argument is written.
  QString valor;
  // True writes the value as a bare whole number, false as a quoted literal.
  bool numero;
};

// Each piece starts with a comma, so the result has to follow an argument that is already written.
// A custodio of "007" with numero set gives ",@custodio=7" and a line end. Text for a number must
// be digits, because toLongLong gives 0 for what it cannot read.
QString Opcionales(std::initializer_list<Opcional> opcionales) {
  QString texto;
  for (const Opcional& o : opcionales)
    if (!Funciones_Varias::EsVacio(o.valor))
      texto += QStringLiteral(",@") + QLatin1String(o.nombre) + QLatin1Char('=') +
               (o.numero ? QString::number(o.valor.trimmed().toLongLong()) : Literal(o.valor)) + QStringLiteral("\r\n");
  return texto;
}

// Takes the first six characters of the date in its SQL form, year first: "15/03/2024" becomes
// "20240315" and then "202403".
QString Yyyymm(const QString& fecha) { return Funciones_Varias::ConviertaFechaSql(fecha).left(6); }

}  // namespace ciinmovcus_genere_informe_cpp

// Builds the text of the procedure call from the parameters. Arguments go by name, so the filters
// can stand in a different order in the two branches and an empty one can simply be left out.
QString CIINMOVCUS::SentenciaInforme(const CIINMOVCUS_Parametros& p) {
  using namespace ciinmovcus_genere_informe_cpp;
  // Shared by both branches. It begins with a comma, so it must come after @nem_dep, which opens
  // the argument list.
  const QString fechas = QStringLiteral(",@nem_suc=") + Valor(p.txSucursal) + QStringLiteral("\r\n,@fecha_desde=") +
                         Literal(Funciones_Varias::ConviertaFechaSql(p.txDesde)) + QStringLiteral("\r\n,@fecha_hasta=") +
                         Literal(Funciones_Varias::ConviertaFechaSql(p.txHasta)) + QStringLiteral("\r\n");
  // The XML choice is tested before optInter, so its statement is the same for international and
  // local custody. It also carries the system, the process, the company and the user, which the
  // other two procedures are not given.
  if (p.destino == QLatin1String("XML"))
    return QStringLiteral("execute sp_INT_InformeMovCustodiaXML  @nem_dep=") + Valor(p.txDepositante) +
           QStringLiteral("\r\n") + fechas +
           Opcionales({{"moneda", p.txMoneda, false}, {"custodio", p.txCustodio, true}, {"cliente", p.txCliente, false},
                       {"emisor", p.txEmisor, false}, {"instrumento", p.txInstrumento, false},
                       {"serie", p.txIsin, false}, {"operacion", p.txOperacion, false}, {"venta", p.txVenta, false}}) +
           QStringLiteral(",@sistema='VORTA'\r\n,@proceso='CIINMOVCUS'\r\n,@empresa=") +
           Literal(ModUtil::DevuelvaParametro("t")) + QStringLiteral("\r\n,@usuario=") +
           Literal(ModUtil::DevuelvaParametro("u")) + QStringLiteral("\r\n");
  return (p.optInter ? QStringLiteral("execute custodia..sp_INT_InformeMovCustodia\r\n")
                     : QStringLiteral("execute marbo..sp_CUST_InformeMovCustodia\r\n")) +
         QStringLiteral(" @nem_dep=") + Valor(p.txDepositante) + QStringLiteral("\r\n") + fechas +
         Opcionales({{"moneda", p.txMoneda, false}, {"custodio", p.txCustodio, true}, {"cliente", p.txCliente, false},
                     {"operacion", p.txOperacion, false}, {"venta", p.txVenta, false}, {"emisor", p.txEmisor, false},
                     {"instrumento", p.txInstrumento, false}, {"serie", p.txIsin, false}});
}

// Checks the dates before anything is queried. A refused date returns false with the cursor in the
// end date box; otherwise the result is that of CorraConsulta.
bool CIINMOVCUS::GenereInforme(const CIINMOVCUS_Parametros& p) {
  AviseTablero(QStringLiteral("Obteniendo información de la base de datos..."));
  // The server's date has to be fetched first, because the next test compares the end date with
  // gFechaServidor.
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  // Comparing in SQL form works because the year comes first, then month and day: 20240401 is
  // above 20240331, while in DD/MM/YYYY the text "01/04/2024" would sort below "31/03/2024".
  if (Funciones_Varias::ConviertaFechaSql(p.txHasta) > gFechaServidor) {
    plataforma::MsgBox(QStringLiteral("La fecha hasta no puede ser mayor a hoy, favor verifique"), plataforma::vbInformation);
    // The box is changed, not p, so the corrected date takes effect at the next click.
    txHasta->setText(txDesde->text());
    txHasta->setFocus();
    return false;
  }
  // Year and month, here and for the movements file: two dates of one month number in two years
  // are two months.
  const bool otroMes = ciinmovcus_genere_informe_cpp::Yyyymm(p.txDesde) != ciinmovcus_genere_informe_cpp::Yyyymm(p.txHasta);
  // International custody may span months on paper, on screen and in the comma file; local custody
  // may not, and the XML may not for either. From 31/01/2024 to 01/02/2024 the keys are "202401"
  // and "202402", so an international print goes on and an XML is refused.
  if (otroMes && (!p.optInter || p.destino == QLatin1String("XML"))) {
    if (p.destino == QLatin1String("XML"))
      plataforma::MsgBox(QStringLiteral("Los movimientos solo pueden ser de un mismo mes. Por favor verifique las "
                                        "fechas digitadas."),
                         plataforma::vbInformation);
    else
      plataforma::MsgBox(QStringLiteral("Para la custodia local no se permite generar información de meses diferentes"),
                         plataforma::vbCritical);
    txHasta->setFocus();
    AviseTablero(QString());
    return false;
  }
  // Produzca is handed over as the step that consumes the rows, and Palabras as the wording for an
  // ErrorInforme.
  return CorraConsulta(SentenciaInforme(p), p.destino, ciinmovcus_genere_informe_cpp::Palabras,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

// Expects the first row to be current on entry. The two file destinations return early, so the
// page state and the group totals are touched just for the printer and the viewer.
void CIINMOVCUS::Produzca(CorridaClasica& corrida, const CIINMOVCUS_Parametros& p) {
  using ciinmovcus_genere_informe_cpp::Columna;
  if (p.destino == QLatin1String("XML")) {
    const QString ruta = ArchivoXmlControl::EscojaArchivo(QStringLiteral("Geración del XML de movimientos"),
                                                          QStringLiteral("Mov") + p.txDepositante + QStringLiteral(".xml"));
    // An empty path means that no file was chosen. It leaves as a cancellation, which Palabras
    // words as "La impresión fue cancelada. ".
    if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
    AviseTablero(QStringLiteral("Generando el archivo XML ..."));
    // The result is not looked at here, since the writer shows its own message when it fails.
    GenereXmlMovimientos(ruta, p.txDesde, p.txHasta);
    return;
  }
  if (p.destino == QLatin1String("ARCHIVO")) {
    AviseTablero(QStringLiteral("Generando el archivo texto ..."));
    // The last argument builds one line from the current row. It gives sixteen fields, with
    // columns 20 and 21 written twice and column 9 split in two: "ABCDEF" goes out as "ABC" and
    // "DEF".
    const int filas = corrida.EscribaArchivo(
        CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("DIA.TXT")), QString(), [] {
          // Takes column n, or the alternate when n is empty. A column holding just blanks counts
          // as filled, because nothing is trimmed.
          const auto o = [](int n, int alterna) { return Columna(n).isEmpty() ? Columna(alterna) : Columna(n); };
          return LineaComas::Linea({o(23, 2), Columna(4), o(24, 12), Columna(17), Columna(20), Columna(20), Columna(6),
                                    Columna(7), Columna(18), Columna(19), Columna(10), Columna(21), Columna(21),
                                    Columna(9).left(3), Columna(9).mid(3, 3), Columna(22)});
        });
    CorridaClasica::AviseTransferidos(filas);
    return;
  }
  if (p.destino == QLatin1String("IMPRESORA")) {
    AviseTablero(QStringLiteral("Imprimiendo el informe..."));
    corrida.PrepareImpresora();
  } else {
    corrida.PrepareVisor();
    AviseTablero(QString());
  }
  // Must come before estado.depositante is filled, because it replaces the whole estado with a
  // fresh one.
  InicieCorrida(corrida);
  // The width of a detail line: its eight fields take 82 places and the seven blanks between them
  // 7.
  gAnchoInforme = 89;
  // Fixed layout: five places for column 14, five for column 15, then column 16 to the end. The
  // heading and the group break cut it by these positions, and it must be set before Encabece
  // because the heading shows it.
  estado.depositante = CERUTINA::AjusteIzquierda(Columna(14), 5) + CERUTINA::AjusteIzquierda(Columna(15), 5) + Columna(16);
  corrida.Encabece(NombreForma());
  // The row is printed before HayFila moves on; asking first would skip the first row.
  do ImprimaLinea(corrida);
  while (Funciones_Varias::HayFila());
  // A subtotal is otherwise printed when the next group begins, so the last type and the last
  // currency are closed here, the inner group first.
  ImprimaSubtotalTipo(corrida);
  ImprimaSubtotalMoneda(corrida);
  corrida.Termine();
}

// Prints one row, after closing and opening the groups it changes: depositant, then currency, then
// type. Rows must arrive sorted that way, or a group would be split into several titles and
// subtotals.
void CIINMOVCUS::ImprimaLinea(CorridaClasica& corrida) {
  using ciinmovcus_genere_informe_cpp::Columna;
  // With code "01" and name "DOLARES" this is "[01] DOLARES". The code is read back from positions
  // 1 and 2, and the titles take what follows the bracket.
  const QString moneda = QLatin1Char('[') + Columna(1) + QStringLiteral("] ") + Columna(11).trimmed();
  const QString tipo = Columna(2) + QLatin1Char(' ') + Columna(13).trimmed();
  // A null text means that no group is open yet, which holds just for the first row. It then gets
  // titles without a subtotal before them.
  if (estado.moneda.isNull()) {
    estado.moneda = moneda;
    ImprimaTituloMoneda(corrida);
  }
  if (estado.tipo.isNull()) {
    estado.tipo = tipo;
    ImprimaTituloTipo(corrida);
  }
  const QString depositante = CERUTINA::AjusteIzquierda(Columna(14), 5) + CERUTINA::AjusteIzquierda(Columna(15), 5);
  // The codes are cut back out of the stored texts, which relies on two characters for a currency
  // and three for a type.
  const bool otraMoneda = estado.moneda.mid(1, 2) != Columna(1);
  const bool otroTipo = estado.tipo.left(3) != Columna(2);
  // A new depositant closes both groups even when the codes repeat, and starts a page.
  if (depositante != estado.depositante.left(10)) {
    ImprimaSubtotalTipo(corrida);
    estado.tipo = tipo;
    // Printed while estado.moneda still holds the old currency, because the subtotal's label is
    // taken from it.
    ImprimaSubtotalMoneda(corrida);
    estado.moneda = moneda;
    // Stored after the subtotals and before the page change, so a page opened by a subtotal still
    // names the old depositant and the forced one names the new.
    estado.depositante = depositante + Columna(16);
    SaltePagina(corrida, true);
    ImprimaTituloMoneda(corrida);
    ImprimaTituloTipo(corrida);
  } else if (otraMoneda || otroTipo) {
    // A new currency closes the type as well, even with the same type code. A new type alone
    // prints one subtotal and one title, and the currency's sum runs on.
    ImprimaSubtotalTipo(corrida);
    estado.tipo = tipo;
    if (otraMoneda) {
      ImprimaSubtotalMoneda(corrida);
      estado.moneda = moneda;
      ImprimaTituloMoneda(corrida);
    }
    ImprimaTituloTipo(corrida);
  }
  const ModUtil::NumeroDecimal nominal = LineasInforme::Numero(Columna(10));
  const QString linea =
      CERUTINA::AjusteDerecha(Columna(3), 10) + QLatin1Char(' ') + CERUTINA::AjusteDerecha(Columna(4).trimmed(), 12) +
      QLatin1Char(' ') + CERUTINA::AjusteDerecha(Columna(5), 12) + QLatin1Char(' ') +
      CERUTINA::AjusteDerecha(Columna(6) + QLatin1Char(' ') + Columna(7), 11) + QLatin1Char(' ') +
      CERUTINA::AjusteDerecha(Columna(8), 3) + QLatin1Char(' ') + CERUTINA::AjusteDerecha(Columna(9), 6) +
      QLatin1Char(' ') +
      CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(Columna(10), QStringLiteral("#####,###,##0.00")), 16) +
      QLatin1Char(' ') + CERUTINA::AjusteDerecha(Columna(12), 12);
  // The page check comes before the write, so a line that no longer fits goes under the new
  // heading.
  SaltePagina(corrida, false);
  corrida.Escriba(linea);
  // Added after the breaks above, so the amount falls in the row's own groups. Rows of 100.00 and
  // 50.00 in one type and 30.00 in the next, all in one currency, give 150.00, 30.00 and a
  // currency subtotal of 180.00.
  estado.subtotalTipo += nominal;
  estado.subtotalMoneda += nominal;
}
