// The standardised custody run: the procedure, then the report by depositant, client, currency
// and section to the printer or the viewer with its notes, the comma file of the rows, or the
// certificate workbook.
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "intl/reports/CIINCARTER.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciincarter_genere_informe_cpp {

// Puts each parameter of the procedure's call on its own line.
const QString kSalto = QStringLiteral("\r\n");
const QString kMascara = QStringLiteral("#####,###,##0.00");

// Reads the row the query stands on, so whatever is needed from a row must be taken before HayFila
// moves on.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
QString D(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)); }
QString I(const QString& texto, int ancho) { return CERUTINA::AjusteIzquierda(texto, static_cast<std::int16_t>(ancho)); }
// Trimmed because the result goes inside a sentence, where the mask's padding would leave gaps.
QString Formato(const QString& texto, const char* mascara) {
  return ModUtil::FormateeConMascara(LineasInforme::Numero(texto), QString::fromLatin1(mascara)).trimmed();
}
// The leading number of a box, as the screen reads a code typed in it.
ModUtil::NumeroDecimal Leido(const QString& caja) { return ModUtil::LeaNumeroInicial(caja); }
// A title number as printed on its line: no leading zeros.
QString SinCeros(const QString& titulo) { return CIINCARTER::SinCerosIzquierda(titulo.trimmed()).trimmed(); }
// The depositant of the current row: its two codes, each in five, then its name.
QString Depositante() { return I(Columna(16), 5) + I(Columna(17), 5) + Columna(18); }

// ImprimaNotas joins these pieces into one paragraph and wraps it again, so the breaks here do not
// show in print. The blanks that end the pieces keep the words apart and must stay.
const char* const kNotas[] = {
    "(1) El 'Monto pendiente de traspasar' corresponde a los compromisos (venta, traspaso, ",
    "venta al exterior y similares) que tiene la operación y que todavía no se han materializado.  ",
    "El compromiso puede no haberse materializado debido a que el comprador no ha aceptado la ",
    "compra local, la instrucción de venta no se ha cerrado o el traspaso directo no ha sido aceptado por ",
    "el depositante al que se le entregan los valores. El monto es temporal y puede cambiar para el mismo día ",
    "en diferentes versiones del informe."};

}  // namespace ciincarter_genere_informe_cpp

// The custodian goes as the number read from its box, never as typed.
QString CIINCARTER::SentenciaInforme(const CIINCARTER_Parametros& p) {
  namespace g = ciincarter_genere_informe_cpp;
  // Only a number above zero is sent; otherwise the parameter goes as null, so a box with "0" sets
  // no custodian.
  const ModUtil::NumeroDecimal custodio = g::Leido(p.txCustodio);
  const ModUtil::NumeroDecimal cero;
  // With only se01 and se03 marked this is "13"; with no section marked it is empty and @tipo goes
  // as null.
  const QString secciones = p.Secciones();
  const auto bandera = [](bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); };
  // The account is read as a number only to decide whether to send it; the text itself is what
  // goes. "0012-7" reads as 12, which is above zero, and is sent with its zeros and its suffix.
  // For the printer and the viewer both @certificacion and @genera_archivo are 0.
  const QString partes[] = {
      QStringLiteral("execute custodia..sp_INT_InformeCarteraDep"),
      QStringLiteral(" @fecha=") + g::Literal(Funciones_Varias::ConviertaFechaSql(p.txFecha)),
      QStringLiteral(",@nem_dep=") + g::Valor(p.txDepositante),
      QStringLiteral(",@nem_suc=") + g::Valor(p.txSucursal),
      QStringLiteral(",@moneda=") + g::Valor(p.txMoneda),
      QStringLiteral(",@custodio=") + (custodio > cero ? custodio.Texto() : QStringLiteral("null")),
      QStringLiteral(",@cuenta=") + (g::Leido(p.txCuenta) > cero ? g::Literal(p.txCuenta) : QStringLiteral("null")),
      QStringLiteral(",@cliente=") + g::Valor(p.txCliente),
      QStringLiteral(",@instrumento=") + g::Valor(p.txInstrumento),
      QStringLiteral(",@emisor=") + g::Valor(p.txEmisor),
      QStringLiteral(",@serie=") + g::Valor(p.txSerie),
      QStringLiteral(",@operacion=") + g::Valor(p.txOperacion),
      QStringLiteral(",@tipo=") + (secciones.isEmpty() ? QStringLiteral("null") : g::Literal(secciones)),
      QStringLiteral(",@ordenar_cliente=") + bandera(p.opSi),
      QStringLiteral(",@sistema='VORTA'"),
      QStringLiteral(",@proceso='CIINCUST'"),
      QStringLiteral(",@empresa=") + g::Literal(ModUtil::DevuelvaParametro("t")),
      QStringLiteral(",@usuario=") + g::Literal(ModUtil::DevuelvaParametro("u")),
      QStringLiteral(",@certificacion=") + bandera(p.destino == QLatin1String("CERTIFICACION")),
      QStringLiteral(",@genera_archivo=") + bandera(p.destino == QLatin1String("ARCHIVO"))};
  QStringList lineas;
  for (const QString& parte : partes) lineas << parte;
  return lineas.join(g::kSalto);
}

bool CIINCARTER::GenereInforme(const CIINCARTER_Parametros& p) {
  // Cleared on each run, since ProceseBoton closes the screen when it is set: an old failure must
  // not close it after a run that merely had a late date.
  certificacionFallida_ = false;
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  // Both dates are compared in converted form, because as DD/MM/YYYY text the day would weigh
  // first and "31/01/2024" would pass "01/02/2024". A cut-off equal to the server's date is
  // accepted.
  if (Funciones_Varias::ConviertaFechaSql(p.txFecha) > Funciones_Varias::ConviertaFechaSql(p.fechaDelDia)) {
    plataforma::MsgBox(QStringLiteral("La fecha de corte no puede ser superior a la fecha del sistema ") + p.fechaDelDia);
    return false;
  }
  AviseTablero(QStringLiteral("Obteniendo información de la base de datos..."));
  const bool bien = CorraConsulta(SentenciaInforme(p), p.destino, PalabrasError::ConsultaPrimero,
                                  [&](CorridaClasica& corrida) { Produzca(corrida, p); });
  // Produzca returns nothing, so a failed certificate reaches this result through the member flag.
  return bien && !certificacionFallida_;
}

// Sends the rows to the one output the destination names. It must be entered with a first row
// already loaded, as the depositant and the first line are read before HayFila is called.
void CIINCARTER::Produzca(CorridaClasica& corrida, const CIINCARTER_Parametros& p) {
  namespace g = ciincarter_genere_informe_cpp;
  if (p.destino == QLatin1String("ARCHIVO")) {
    AviseTablero(QStringLiteral("Generando el archivo texto ..."));
    const int filas = corrida.EscribaArchivo(CorridaClasica::kArchivoAscii,
                                             CorridaClasica::NombreConEmpresa(QStringLiteral("MEN.TXT")), QString(), [] {
                                               QStringList campos;
                                               // Each line has 22 fields: columns 1 to 20, then the
                                               // fixed text 007 in place 21, then column 22.
                                               for (int n = 1; n <= 20; ++n) campos << g::Columna(n);
                                               campos << QStringLiteral("007") << g::Columna(22);
                                               return LineaComas::Linea(campos);
                                             });
    CorridaClasica::AviseTransferidos(filas);
    return;
  }
  if (p.destino == QLatin1String("CERTIFICACION")) {
    certificacionFallida_ = !GenereCertificacion(p);
    return;
  }
  PrepareImpresoraOVisor(corrida);
  InicieCorrida(corrida);
  gAnchoInforme = 130;
  // Set from the first row before the heading opens; ImprimaLinea then finds the same depositant
  // on that row and reports no change.
  estado.depositante = g::Depositante();
  corrida.Encabece(NombreForma());
  do ImprimaLinea(corrida, p.opSi);
  while (Funciones_Varias::HayFila());
  // The last section and currency have no later row to close them, so they are closed here, the
  // inner group first.
  ImprimaSubtotalTipo(corrida);
  ImprimaTotalMoneda(corrida);
  ImprimaNotas(corrida);
  corrida.Termine();
}

// The notes start a page of their own when three more lines would pass the page; their text
// lines are neither counted nor tested.
void CIINCARTER::ImprimaNotas(CorridaClasica& corrida) {
  if (ContadorLineas + 3 > kLargoPagina) {
    // Pushes the counter past the limit so that SaltePagina takes the page as full. If the limit
    // were 60, a count of 57 would stay on the page (60) and 58 would start a new one (61).
    ContadorLineas = static_cast<std::int16_t>(ContadorLineas + 3);
    SaltePagina(corrida, false);
  }
  for (const char* linea : {"-------", " Notas ", "-------"}) corrida.Escriba(QString::fromLatin1(linea));
  // The loop below ends only because CorteLinea takes each printed piece off this text, so it must
  // be a variable of its own.
  QString texto;
  for (const char* parte : ciincarter_genere_informe_cpp::kNotas) texto += QString::fromUtf8(parte);
  while (!texto.isEmpty()) corrida.Escriba(Funciones_Varias::CorteLinea(texto, gAnchoInforme), false);
}

// Prints one row in a fixed order: group changes, line, sums, titles. Adding the sums before the
// group change would count the row in the subtotal of the section that is ending.
void CIINCARTER::ImprimaLinea(CorridaClasica& corrida, bool porCliente) {
  using ciincarter_genere_informe_cpp::Columna;
  using ciincarter_genere_informe_cpp::D;
  // Gives the client and currency texts as functions that read the current row when called, and
  // the section as a number. Code "01" with name "DOLARES" gives "[01] DOLARES".
  const GruposCartera::Fila fila{
      [this] { return Columna(6) + (restringido_ ? Columna(20) : QStringLiteral("acceso restringido")); },
      [] { return QLatin1Char('[') + Columna(9) + QStringLiteral("] ") + Columna(15).trimmed(); },
      Columna(1).trimmed().toInt()};
  const GruposCartera::Piezas piezas = GruposCartera::PiezasDe(*this, corrida);
  // Runs before the comparisons below, which read the group texts as it leaves them.
  estado.Abra(fila, porCliente, piezas);
  const QString depositante = ciincarter_genere_informe_cpp::Depositante();
  // Only the ten characters of the two codes decide a new depositant, so a different name alone
  // does not. Client and currency are cut back out of their printed texts, which needs a
  // six-character client code and a two-character currency code: in "[01] DOLARES", mid(1, 2) is
  // "01".
  estado.Cambie(fila, porCliente, depositante.left(10) != estado.depositante.left(10), depositante,
                estado.cliente.left(6) != Columna(6), estado.moneda.mid(1, 2) != Columna(9), piezas);
  const ModUtil::NumeroDecimal nominal = LineasInforme::Numero(Columna(10));
  const ModUtil::NumeroDecimal pendiente = LineasInforme::Numero(Columna(23));
  const QString mascara = ciincarter_genere_informe_cpp::kMascara;
  // The widths and blanks add up to 123 columns, inside the report's 130. A wider field must keep
  // within that and in line with the column headings.
  const QString linea = QString(5, QLatin1Char(' ')) + D(SinCerosIzquierda(Columna(2).trimmed()), 12) +
                        QLatin1Char(' ') + D(Columna(3), 12) + QLatin1Char(' ') +
                        ciincarter_genere_informe_cpp::I(Columna(4), 11) + QLatin1Char(' ') + D(Columna(5), 3) +
                        QLatin1Char(' ') + D(Columna(6), 6) + QLatin1Char(' ') + D(Columna(7), 10) + QLatin1Char(' ') +
                        D(Columna(8), 10) + QStringLiteral("  ") + LineasInforme::Monto(nominal, mascara, 16) +
                        QLatin1Char(' ') + LineasInforme::Monto(pendiente, mascara, 16) + QLatin1Char(' ') +
                        D(Columna(14), 12);
  // The page is tested before writing, so a line that does not fit goes under a new heading.
  SaltePagina(corrida, false);
  corrida.Escriba(linea);
  // Each amount feeds two levels, section and currency, kept apart so that closing a section
  // leaves the currency's sum running.
  estado.nominalSeccion += nominal;
  estado.nominalMoneda += nominal;
  estado.pendienteSeccion += pendiente;
  estado.pendienteMoneda += pendiente;
  ImprimaTitulos(corrida);
}

// The titles of the row's operation: the one, or how many from which to which for what face;
// the exchange rate when it is not 1.
void CIINCARTER::ImprimaTitulos(CorridaClasica& corrida) {
  using ciincarter_genere_informe_cpp::Columna;
  using ciincarter_genere_informe_cpp::Formato;
  using ciincarter_genere_informe_cpp::SinCeros;
  // An operation without titles comes with both numbers blank.
  const QString primero = Columna(21).trimmed(), ultimo = Columna(22).trimmed();
  if (primero.isEmpty()) return;
  // Equal first and last numbers print as a single title. Otherwise, with 26 in column 13, 000120
  // and 000145 as numbers and 5000 in column 12, the line reads "[26 TÍTULOS, DEL 120 AL 145 POR
  // 5,000.00". The count is taken from the row, not worked out from the range.
  QString linea = primero == ultimo
                      ? QStringLiteral("      [TÍTULO NÚMERO ") + SinCeros(primero)
                      : QStringLiteral("      [") + Formato(Columna(13), "#,##0") + QStringLiteral(" TÍTULOS, DEL ") +
                            SinCeros(primero) + QStringLiteral(" AL ") + SinCeros(ultimo) +
                            QStringLiteral(" POR ") + Formato(Columna(12), "#,###,##0.00");
  // Compared as a number, so "1.0000" also counts as 1 and prints no rate.
  if (LineasInforme::Numero(Columna(11)) != ModUtil::NumeroDecimal(1))
    linea += QStringLiteral(". TIPO DE CAMBIO: ") + Formato(Columna(11), "####.0000");
  linea += QLatin1Char(']');
  // Tested apart from the operation's own line, so the titles may fall on the next page.
  SaltePagina(corrida, false);
  corrida.Escriba(linea);
}
