// The pending operations run: the procedure or the search's select, then the report by currency
// to the printer or the viewer, or the comma file of the rows.
#include <QLineEdit>
#include <QStringList>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "intl/reports/CIINOPEPEN.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinopepen_genere_informe_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kMascara = QStringLiteral("#,###,###,##0.00");
// As wide as the report: 128 is also the gAnchoInforme of this run and the cut length of the
// criterion's text.
const QString kRegla = QString(128, QLatin1Char('-'));

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
// The width is narrowed to 16 bits for the call; the callers here pass small constants.
QString R(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)); }

// Printer, cancel and anything else, never with its number.
AvisoError Palabras(const ErrorInforme& error) {
  QString texto = QStringLiteral("Ha ocurrido un error en la impresión");
  if (error.numero == ErrorInforme::kDispositivo)
    texto = QStringLiteral("Error en la impresión, revise la impresora");
  else if (error.numero == ErrorInforme::kCancelado)
    texto = QStringLiteral("La impresión fue cancelada");
  // Unlike a wording that appends the detail, this one drops the error's description too.
  return {texto, plataforma::vbQuestion, QString(), false};
}

// Days late above 0 under "retraso"; otherwise the days left, under "cumplir".
QString Dias(const QString& texto) {
  // The two widths place the number in different columns of the line. It starts after place 114,
  // so "3" ends at place 119 as days late, while "-4" is turned into 4 and ends at place 128 as
  // days left. Zero goes with the days left.
  const ModUtil::NumeroDecimal dias = LineasInforme::Numero(texto);
  if (dias > ModUtil::NumeroDecimal()) return LineasInforme::Monto(dias, QStringLiteral("#,##0"), 5);
  return LineasInforme::Monto(-dias, QStringLiteral("#,##0"), 14);
}

// Five entries, the long ones being joined literals. ImprimaNotas reserves room for exactly five
// lines, so a note added here changes that number too.
const char* const kNotas[] = {
    "------", "Notas: ",
    "      TO : Tipo de operación (H=Recompra, P=Recompra a plazo, V=Venta de posición de recompra, en otro caso es "
    "operación normal)",
    "      CO : Código de origen de los valores (INT=Custodia internacional, REG=Custodia regional, AES=Acciones "
    "estandarizadas)",
    "      Los días (naturales) de retraso y por cumplir corresponden a la diferencia entre la fecha de corte y la "
    "fecha valor de la operación"};

}  // namespace ciinopepen_genere_informe_cpp

// Chooses the source of the rows: the procedure when the criterion is blank, otherwise a select
// limited by it. Both are read by the same column numbers, so their columns must keep the same
// order. The days count just for the procedure.
QString CIINOPEPEN::SentenciaInforme(const CIINOPEPEN_Parametros& p, int dias) {
  using ciinopepen_genere_informe_cpp::kSalto;
  if (p.pCriterio.trimmed().isEmpty())
    return QStringLiteral("execute custodia..sp_INT_InfOperacionesPend") + kSalto + QStringLiteral(" @depositante=") +
           Funciones_Varias::ConviertaValorSql(p.txNem_dep, true) + kSalto + QStringLiteral(",@sucursal=") +
           Funciones_Varias::ConviertaValorSql(p.txNem_suc, true) + kSalto + QStringLiteral(",@dias=") +
           QString::number(dias) + kSalto + QStringLiteral(",@incluir_completas=") +
           (p.veIncluir_completas ? QLatin1Char('1') : QLatin1Char('0')) + kSalto;
  // The order of the columns is what the rest of the run relies on: 1 and 2 are the currency's
  // code and name, 10 the face value, 11 that value less what is assigned, 16 the days since the
  // settlement date. Settled on the 1st and run on the 4th gives 3, a delay; a future date gives a
  // negative number. Sorting by currency first is what lets ImprimaLinea total by group, and the
  // empty last item makes join end the text with a line break.
  return QStringList{QStringLiteral("select i.mon_ins, m.des_mon, v.venta, convert(char(10),v.fecha_venta,103),"),
                     QStringLiteral("   convert(char(10),v.fecha_cumplimiento,103), v.recompra, v.nem_ins, v.nem_emi,"),
                     QStringLiteral("   v.origen, v.facial, v.facial-v.asignado, v.pue_com, v.suc_com, v.nem_dep,"),
                     QStringLiteral("   v.nem_suc , DateDiff(Day, v.fecha_cumplimiento, getdate())"),
                     QStringLiteral("   from custodia..INT_OPERACION_VENTA v, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv,"),
                     QStringLiteral("        marbo..CEINSTRU i, marbo..CEMISORE e, marbo..CEMONEDA m"),
                     QStringLiteral("   where v.nem_dep=dv.nem_dep and v.nem_suc=dv.nem_suc"),
                     QStringLiteral("   and v.pue_com=dc.nem_dep and v.suc_com=dc.nem_suc"),
                     QStringLiteral("   and v.nem_ins=i.nem_ins and v.nem_emi=e.nem_emi"),
                     QStringLiteral("   and i.mon_ins=m.cod_mon"), QStringLiteral("   and ") + p.pCriterio,
                     QStringLiteral("   order by i.mon_ins, v.fecha_cumplimiento"), QString()}
      .join(kSalto);
}

// From the menu the days are read as a whole number of at least one before anything is sent.
bool CIINOPEPEN::GenereInforme(const CIINOPEPEN_Parametros& p) {
  bool leido = false;
  // An empty box or text that is not a whole number leaves leido false. With a criterion that is
  // let through, and the 0 that results is not used in the select.
  const int dias = p.txDias.trimmed().toInt(&leido);
  if (p.pCriterio.trimmed().isEmpty() && (!leido || dias < 1)) {
    plataforma::MsgBox(QStringLiteral("Debe indicar al menos UN día"));
    return false;
  }
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  // The statement is built from the number already read, while Produzca gets the parameters for
  // the destination and the criterion's words.
  return CorraConsulta(SentenciaInforme(p, dias), p.destino, ciinopepen_genere_informe_cpp::Palabras,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

// Expects the first row to be current. The comma file takes its own path and leaves before the
// printer or viewer is prepared.
void CIINOPEPEN::Produzca(CorridaClasica& corrida, const CIINOPEPEN_Parametros& p) {
  if (p.destino == QLatin1String("ARCHIVO")) {
    EscribaArchivo(p);
    return;
  }
  corrida.PrepareDestino();
  // Starts the run's state before the heading and the first row, which depend on it.
  InicieCorrida(corrida);
  gAnchoInforme = 128;
  corrida.Encabece(NombreForma());
  // Prints first and advances afterwards, so the row already fetched is not lost.
  do ImprimaLinea(corrida);
  while (Funciones_Varias::HayFila());
  // ImprimaLinea totals a currency when the next one appears, so the last currency is closed here.
  ImprimaTotalMoneda(corrida);
  // A run from the menu has no search to describe and goes straight to the notes.
  if (!p.pCriterio.trimmed().isEmpty()) ImprimaCriterio(corrida, p.pDescripcion);
  ImprimaNotas(corrida);
  corrida.Termine();
}

// Columns 2 to 16 as they come. The criterion's line goes in before the file is put in place and
// the count is told, so a file that fails at its end is never announced.
void CIINOPEPEN::EscribaArchivo(const CIINOPEPEN_Parametros& p) {
  const QString ruta = CERUTINA::EscojaArchivoInforme(CorridaClasica::kArchivoAscii, CERUTINA::CarpetaInformes(),
                                                      QStringLiteral("PENDIENTES.TXT"));
  // No file chosen ends the run as a cancellation, before anything is opened or a row is read.
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  ArchivoInforme archivo(ruta);
  int registros = 0;
  do {
    QStringList campos;
    // Fifteen fields a line. Column 1, the currency's code, is left out and its name in column 2
    // opens the line.
    for (int n = 2; n <= 16; ++n) campos << ciinopepen_genere_informe_cpp::Columna(n);
    archivo.Escriba(LineaComas::Linea(campos));
    ++registros;
  } while (Funciones_Varias::HayFila());
  // This line is written after the rows and is not counted in registros, so three rows with a
  // criterion make four lines and the message says 3.
  if (!p.pDescripcion.isEmpty())
    archivo.Escriba(QStringLiteral("Informe delimitado por el siguiente criterio: ") + p.pDescripcion);
  archivo.Confirme();
  plataforma::MsgBox(QString::number(registros) + QStringLiteral(" registros transferidos"));
}

// Prints one row, preceded by the total and title that a change of currency calls for. The columns
// are the ones listed in the select of SentenciaInforme.
void CIINOPEPEN::ImprimaLinea(CorridaClasica& corrida) {
  using ciinopepen_genere_informe_cpp::Columna;
  using ciinopepen_genere_informe_cpp::R;
  const QString moneda = QLatin1Char('[') + Columna(1) + QStringLiteral("] ") + Columna(2).trimmed();
  // Null until the first row, which therefore gets a title without a total before it.
  if (estado.moneda.isNull()) {
    estado.moneda = moneda;
    ImprimaTituloMoneda(corrida);
  } else if (estado.moneda.mid(1, 2) != Columna(1)) {
    // The total goes out while estado still describes the currency being closed; storing the new
    // text first would mix the two.
    ImprimaTotalMoneda(corrida);
    estado.moneda = moneda;
    ImprimaTituloMoneda(corrida);
  }
  // Read once as decimals, so the amounts printed and the amounts added to the totals are the same
  // values.
  const ModUtil::NumeroDecimal nominal = LineasInforme::Numero(Columna(10));
  const ModUtil::NumeroDecimal saldo = LineasInforme::Numero(Columna(11));
  const QString mascara = ciinopepen_genere_informe_cpp::kMascara;
  // The settlement date, column 5, is printed ahead of the sale date, column 4. Instrument and
  // issuer share eleven places, joined by a comma. The fields and their gaps fill 114 places, and
  // Dias adds up to 14 more, which makes the 128 of the report.
  const QString linea =
      R(Columna(3), 12) + QLatin1Char(' ') + R(Columna(5), 10) + QLatin1Char(' ') + R(Columna(4), 10) +
      QStringLiteral("  ") + R(Columna(6), 1) + QLatin1Char(' ') +
      CERUTINA::AjusteIzquierda(Columna(7).trimmed() + QLatin1Char(',') + Columna(8).trimmed(), 11) +
      QLatin1Char(' ') + R(Columna(9), 3) + QLatin1Char(' ') + LineasInforme::Monto(nominal, mascara, 16) +
      QLatin1Char(' ') + LineasInforme::Monto(saldo, mascara, 16) + QLatin1Char(' ') + R(Columna(12), 5) +
      QLatin1Char(' ') + R(Columna(13), 5) + QLatin1Char(' ') + R(Columna(14), 5) + QLatin1Char(' ') +
      R(Columna(15), 5) + QStringLiteral("   ") + ciinopepen_genere_informe_cpp::Dias(Columna(16));
  SaltePagina(corrida);
  corrida.Escriba(linea);
  // Counted and added after the change of currency has been handled, so the row belongs to the
  // group whose title stands above it.
  ++estado.registros;
  estado.nominal += nominal;
  estado.saldo += saldo;
}

void CIINOPEPEN::ImprimaCriterio(CorridaClasica& corrida, const QString& descripcion) {
  // Checks the page before each line, because the text may run over several and cross the end of a
  // page.
  const auto escriba = [&](const QString& linea) {
    SaltePagina(corrida);
    corrida.Escriba(linea);
  };
  escriba(ciinopepen_genere_informe_cpp::kRegla);
  // The loop relies on CorteLinea taking the piece it returns off texto, and ends when nothing is
  // left. A text of 300 characters needs at least three lines of 128.
  QString texto = QStringLiteral("Este reporte está delimitado por el siguiente criterio: ") + descripcion;
  while (!texto.isEmpty()) escriba(Funciones_Varias::CorteLinea(texto, 128));
  escriba(ciinopepen_genere_informe_cpp::kRegla);
}

void CIINOPEPEN::ImprimaNotas(CorridaClasica& corrida) {
  // The notes stay together: with a page of 60 lines, a count of 55 still fits and 56 starts a new
  // one. The base method is called because this class's own SaltePagina cannot force a page.
  if (ContadorLineas + 5 > kLargoPagina) MarcoInforme::SaltePagina(corrida, true);
  // The notes are narrow literals with accents, hence fromUtf8. No page check is needed inside the
  // loop, as the room was secured above.
  for (const char* nota : ciinopepen_genere_informe_cpp::kNotas) corrida.Escriba(QString::fromUtf8(nota));
}
