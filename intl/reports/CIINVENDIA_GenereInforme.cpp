// The daily maturities runs: the frame they share (MarcoInforme's destination-first run on the
// report's file) and the two international origins.
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/LineasInforme.h"
#include "platform/db/Conexion.h"
#include "platform/ui/Mensajes.h"

namespace ciinvendia_genere_informe_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
// A box's text quoted, or null when empty.
QString Texto(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja.trimmed(), true); }
// A date box DD/MM/YYYY as a quoted YYYYMMDD, or null when empty.
QString Fecha(const QString& caja) {
  // An empty box must travel as the bare word null; in quotes the server would take it for text.
  return caja.trimmed().isEmpty() ? QStringLiteral("null")
                                  : ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(caja));
}
// One of depositant and branch empty: both null.
QStringList Depositante(const CIINVENDIA_Parametros& p) {
  // The pair filters only as a whole: a depositant without its branch is dropped and the run
  // covers what the other filters allow.
  if (p.txDepositante.trimmed().isEmpty() || p.txSucursal.trimmed().isEmpty())
    return {QStringLiteral("null"), QStringLiteral("null")};
  return {Texto(p.txDepositante), Texto(p.txSucursal)};
}
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Derecha(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)); }
QString Mascara(const QString& texto, const char* mascara, int ancho) {
  return Derecha(ModUtil::FormateeConMascara(texto.trimmed(), QString::fromLatin1(mascara)), ancho);
}
QString Monto(const ModUtil::NumeroDecimal& valor, const char* mascara, int ancho) {
  return LineasInforme::Monto(valor, QString::fromLatin1(mascara), ancho);
}
// `total` is the amount the row itself brings in column 21; the net that LineaDetalle prints is
// worked out from the other three.
struct Montos {
  ModUtil::NumeroDecimal interes, amortizacion, cargo, total;
};
// The detail line up to its text: by date the client, by client the date.
QString LineaDetalle(bool porFecha, bool recompra, const Montos& m) {
  QString linea = Derecha(Columna(4).trimmed(), 12) + Blancos(1) + Derecha(Columna(5).trimmed(), 12);
  // Both layouts start after 25 columns and add 49 by date or 52 by client. With the 27 of charge
  // and net and the 28 of the last block, the text begins after 129 or 132 columns. A change of
  // one width shifts all that follows.
  if (porFecha)
    linea += Blancos(2) + Derecha(Columna(6), 6) + Blancos(1) + Derecha(Columna(7), 3) + Blancos(1) +
             Mascara(Columna(8), "#0.0000", 7) + Blancos(1) + Monto(m.interes, "##,###,##0.00", 13) + Blancos(1) +
             Monto(m.amortizacion, "###,###,##0.00", 14);
  else
    linea += Blancos(1) + Derecha(Columna(7), 3) + Blancos(1) + Derecha(Columna(3), 10) + Blancos(1) +
             Mascara(Columna(8), "#0.0000", 7) + Blancos(1) + Monto(m.interes, "####,###,##0.00", 13) + Blancos(1) +
             Monto(m.amortizacion, "####,###,##0.00######", 14);
  // The charge is subtracted: interest 100, amortisation 1000 and charge 5 print a net of
  // 1,095.00.
  linea += Blancos(1) + Monto(m.cargo, "####,##0.00", 10) + Blancos(1) +
           Monto(m.interes + m.amortizacion - m.cargo, "###,###,##0.00", 14) + Blancos(1);
  // The blanks repeat the widths of the payment type, rate, separator and total, 28 in all, so the
  // text starts in the same column for both origins.
  return linea + (recompra ? Blancos(4 + 9 + 1 + 14)
                           : Derecha(Columna(19), 4) + Mascara(Columna(20), "##,###,##0.00######", 9) + Blancos(1) +
                                 Monto(m.total, "##,###,##0.00", 14));
}
// The file line of both international origins: every column as it came, the client's name
// withheld from the exchange and the regulator.
QString LineaArchivo() {
  // The count is read from the result itself, so the two procedures can return different numbers
  // of columns. Columns are numbered from 1.
  const int columnas = ModUtil::ConexionCompartida().CantidadColumnas();
  const bool sinNombre = Funciones_Varias::EsBolsaORegulador();
  QStringList campos;
  // A withheld name leaves an empty field instead of none, which keeps the later columns in their
  // places.
  for (int n = 1; n <= columnas; ++n) campos << (n == 13 && sinNombre ? QString() : Columna(n));
  return LineaComas::Linea(campos);
}

}  // namespace ciinvendia_genere_informe_cpp

QString CIINVENDIA::NumeroInicialSql(const QString& caja) {
  const QString t = caja.trimmed();
  // Only leading digits count: "007" gives 7, "12AB" gives 12, and "AB" or "-5" give null. The
  // result goes into the statement without quotes, so nothing but a number or null may leave here.
  int n = 0;
  while (n < t.size() && t[n].isDigit()) ++n;
  return n == 0 ? QStringLiteral("null") : QString::number(t.left(n).toLongLong());
}

bool CIINVENDIA::GenereInforme(const CIINVENDIA_Parametros& p) {
  using O = CIINVENDIA_Parametros::Origen;
  switch (p.origen) {
    case O::VencimientoInternacional: return GenereInformeInternacional(p);
    case O::VencimientoLocal: return GenereInformeLocal(p);
    case O::VencimientoLocalIsin: return GenereInformeLocalIsin(p);
    case O::RecompraInternacional: return GenereInformeRecompraInternacional(p);
    case O::RecompraLocal: return GenereInformeRecompraLocal(p);
  }
  // Reached only with a value outside the enumeration; a new origin needs its own case above.
  return false;
}

bool CIINVENDIA::Corra(const CIINVENDIA_Parametros& p, const std::function<QString(CorridaClasica&)>& sentencia,
                       const QString& encabezado, const std::function<QString()>& lineaArchivo,
                       const std::function<void(CorridaClasica&)>& cuerpo) {
  return CorraDestinoPrimero(p.destino, {}, sentencia, {"CIINVENDIA.TXT", encabezado, lineaArchivo}, cuerpo);
}

QString CIINVENDIA::SentenciaInternacional(const CIINVENDIA_Parametros& p, bool recompra) {
  using namespace ciinvendia_genere_informe_cpp;
  // The procedures take their arguments by position, so the order is part of the contract: 10 for
  // the repos, 13 for the maturities, which add the operation after the custodian and two flags at
  // the end.
  QStringList a{Fecha(p.txDesde), Fecha(p.txHasta)};
  a << Depositante(p) << Texto(p.txMoneda) << Texto(p.txCliente) << NumeroInicialSql(p.txCustodio);
  if (!recompra) a << Texto(p.txOperacion);
  a << Texto(p.txEmisor) << Texto(p.txInstrumento) << Texto(p.txIsin);
  if (recompra) return QStringLiteral(" exec custodia..sp_INT_ExtraeVencRecompras ") + a.join(QLatin1Char(','));
  // The grouping sent here has to agree with the one the report prints by, since group changes are
  // found by comparing each row with the group still open; rows in another order would split a
  // group into several.
  a << (p.opConfirmados ? QStringLiteral("1") : QStringLiteral("0"))
    << (p.opVencimiento ? QStringLiteral("'FV'") : QStringLiteral("'CL'"));
  return QStringLiteral(" exec custodia..sp_INT_ExtraeVencimientos ") + a.join(QLatin1Char(','));
}

bool CIINVENDIA::FechasPresentes() {
  // True means the box is empty and the user has been told. The && below stops at the first
  // missing date, so one message appears and the focus stays on that box.
  const auto falta = [](QLineEdit* caja, const char* texto) {
    if (!caja->text().trimmed().isEmpty()) return false;
    plataforma::MsgBox(QString::fromUtf8(texto));
    caja->setFocus();
    return true;
  };
  return !falta(txDesde, "Debe indicar una fecha inicial") && !falta(txHasta, "Debe indicar una fecha final");
}

bool CIINVENDIA::GenereInformeInternacional(const CIINVENDIA_Parametros& p) {
  return Corra(
      p,
      [&](CorridaClasica& corrida) {
        // The check reads the boxes on the screen, not p. An empty statement ends the run before
        // InicieCorrida has cleared the earlier state.
        if (!FechasPresentes()) return QString();
        InicieCorrida(corrida);
        return SentenciaInternacional(p, false);
      },
      QString(), ciinvendia_genere_informe_cpp::LineaArchivo,
      [this](CorridaClasica& corrida) { ImprimaInternacional(corrida, false); });
}

bool CIINVENDIA::GenereInformeRecompraInternacional(const CIINVENDIA_Parametros& p) {
  return Corra(
      p,
      [&](CorridaClasica& corrida) {
        // No date check here: an empty date reaches the procedure as null.
        InicieCorrida(corrida);
        return SentenciaInternacional(p, true);
      },
      QString(), ciinvendia_genere_informe_cpp::LineaArchivo,
      [this](CorridaClasica& corrida) { ImprimaInternacional(corrida, true); });
}

void CIINVENDIA::ImprimaInternacional(CorridaClasica& corrida, bool recompra) {
  // The first row must already be current on entry, because the loop prints before it asks for
  // another; an empty result may not come this far.
  corrida.Encabece(NombreForma());
  do ImprimaLineaInternacional(corrida, recompra);
  while (Funciones_Varias::HayFila());
  // Subtotals are otherwise printed when a row with a new key arrives, and the last group has none
  // after it. The inner group closes first, then the currency.
  if (PorFecha())
    ImprimaSubtotalFecha(corrida);
  else
    ImprimaSubtotalCliente(corrida);
  ImprimaSubtotalMoneda(corrida);
}

// The groups the row opens or closes, its line, its text's further pieces and its sums. The
// repurchases' rows end at column 16: payment type, exchange rate and total stay blank.
void CIINVENDIA::ImprimaLineaInternacional(CorridaClasica& corrida, bool recompra) {
  using namespace ciinvendia_genere_informe_cpp;
  // This comes before the row's amounts are added, so a subtotal printed here holds only the rows
  // of the group that ends.
  CambieGruposInternacional(corrida);
  const Montos m{ModUtil::LeaNumeroInicial(Columna(9)), ModUtil::LeaNumeroInicial(Columna(10)),
                 ModUtil::LeaNumeroInicial(Columna(11)),
                 recompra ? ModUtil::NumeroDecimal() : ModUtil::LeaNumeroInicial(Columna(21))};
  const int pieza = estado.AnchoDescripcion;
  // The text is set to 100 characters and cut into pieces: with a width of 29 that is 29, 29, 29
  // and 13.
  const QString texto = CERUTINA::AjusteIzquierda(Columna(12).trimmed(), 100);
  SaltePagina(corrida);
  corrida.Escriba(LineaDetalle(PorFecha(), recompra, m) + texto.left(pieza));
  auto& t = estado.TotalesVencimiento;
  // Each amount goes into the group's sum (0) and the currency's (1) at once, so the currency's
  // subtotal does not depend on the group's being carried over.
  for (int nivel : {0, 1}) {
    t[0][nivel] += m.interes;
    t[1][nivel] += m.amortizacion;
    t[2][nivel] += m.cargo;
    t[3][nivel] += m.total;
  }
  // Further lines are written until a piece is blank; past the end mid() returns an empty string,
  // which also ends the loop. The width must be above zero or `desde` would not advance.
  for (int desde = pieza; !texto.mid(desde).trimmed().isEmpty(); desde += pieza) {
    SaltePagina(corrida);
    // The blanks put the piece under the first one: by date, with a width of 29, the 129 columns
    // before the text call for a gAnchoInforme of 157.
    corrida.Escriba(Blancos(gAnchoInforme - pieza + 1) +
                    CERUTINA::AjusteIzquierda(texto.mid(desde, pieza), static_cast<std::int16_t>(pieza)));
  }
}

// A new depositant or currency closes the currency too; the client is compared as a number.
void CIINVENDIA::CambieGruposInternacional(CorridaClasica& corrida) {
  using namespace ciinvendia_genere_informe_cpp;
  const bool porFecha = PorFecha();
  // Padded to five characters because the change is detected on the first five of the stored key.
  const QString depositante = CERUTINA::AjusteIzquierda(Columna(14), 5);
  const QString claveDepositante = depositante + Columna(16) + QStringLiteral(" [") + Columna(15) + QLatin1Char(']');
  // The bracket puts the currency code at positions 1 and 2, where the comparison below looks for
  // it: "US" is stored as "[US] " and the name. The code has to be two characters wide.
  const QString claveMoneda = QLatin1Char('[') + Columna(1) + QStringLiteral("] ") + Columna(2).trimmed();
  const QString nombre = Funciones_Varias::EsBolsaORegulador() ? QStringLiteral("* acceso restringido *") : Columna(13);
  // The client is right-aligned in six columns after the bracket, so mid(1, 6) gets it back.
  const QString claveGrupo =
      porFecha ? Columna(3) : QLatin1Char('[') + Derecha(Columna(6), 6) + QStringLiteral("] ") + nombre.trimmed();
  // A reference, so the same steps serve both groupings and write to the key in use.
  std::optional<QString>& grupo = porFecha ? estado.ClaveFecha : estado.ClaveCliente;
  const auto tituloGrupo = [&] { porFecha ? ImprimaTituloFecha(corrida) : ImprimaTituloCliente(corrida); };
  // On the first row the three keys are empty, and the titles come out from the outermost to the
  // innermost. The comparisons that follow then find no change and the method returns.
  if (!estado.ClaveDepositante) {
    estado.ClaveDepositante = claveDepositante;
    ImprimaTituloDepositante(corrida);
  }
  if (!estado.ClaveMoneda) {
    estado.ClaveMoneda = claveMoneda;
    ImprimaTituloMoneda(corrida);
  }
  if (!grupo) {
    grupo = claveGrupo;
    tituloGrupo();
  }
  const bool otroDepositante = estado.ClaveDepositante->left(5) != depositante;
  const bool otraMoneda = estado.ClaveMoneda->mid(1, 2) != Columna(1);
  // As numbers, "000042" and "42" are the same client, so padding does not open a new group.
  const bool otroGrupo = porFecha ? *grupo != Columna(3)
                                  : grupo->mid(1, 6).trimmed().toLongLong() != Columna(6).trimmed().toLongLong();
  if (!otroDepositante && !otraMoneda && !otroGrupo) return;
  // The subtotal is printed while the old key is still in place; the new one is stored only
  // afterwards.
  porFecha ? ImprimaSubtotalFecha(corrida) : ImprimaSubtotalCliente(corrida);
  grupo = claveGrupo;
  // Closing runs from the inside out, group and then currency. Opening runs the other way:
  // depositant if it changed, currency, group. A new depositant with the same currency therefore
  // still closes that currency's sum and repeats its title.
  if (otroDepositante || otraMoneda) {
    ImprimaSubtotalMoneda(corrida);
    estado.ClaveMoneda = claveMoneda;
    if (otroDepositante) {
      estado.ClaveDepositante = claveDepositante;
      ImprimaTituloDepositante(corrida);
    }
    ImprimaTituloMoneda(corrida);
  }
  tituloGrupo();
}
