/*
 * Prints how a portfolio is spread, broken down in one of seven ways, by calling one stored
 * procedure per breakdown. The Disposicion table tells the shared code which result columns hold
 * counts, amounts and group keys, and where the amounts print. Corra resets the state, runs the
 * text from Sentencia and, if a row comes back, lets Produzca walk the rows: a change of key
 * closes a group through FinGrupo, while Acumule feeds the group and report sums. Columna reads
 * the session's current row, so the heading and detail builders depend on being called while the
 * right row is current.
 */
#include "local/queries/CorridasEstructura.h"

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "shell/GlobalesConsola.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

namespace corridas_estructura_cpp {

using Desglose = CorridasEstructura::Desglose;
using ModUtil::NumeroDecimal;

// The layouts are drawn for this width: the last amount starts at position 113 and takes 18,
// ending exactly at 130.
constexpr int kAncho = 130;
constexpr int kLargoPagina = 90;
const char* const kMascaraMonto = "###,###,###,##0.00";

// Where a breakdown's columns and amounts are.
struct Disposicion {
  const char* sufijo;
  // Counts, amounts and keys are given by the first column of a run of three, three and two. For
  // Custodia that means counts in 5 to 7, amounts in 8 to 10 and keys in 11 and 12. Columns count
  // from 1.
  int nombre, cuentas, montos, llave;  // result columns: name, first count, first amount, first key
  int etiqueta;                        // width of a total line's label
  std::array<int, 4> lugares;          // first position of each amount (0: none)
  const char* titulo9;
  const char* titulo10;
};

const char* const kTitulo9Codigo =
    "NEMOT.                            CANT  CANT CANT        VALOR FACIAL        VALOR FACIAL    VALOR FACIAL  DE   "
    "TOTAL GENERAL PARA";

const Disposicion& De(Desglose d) {
  // The 0 in the fourth place means there is no titles-plus-coupons column here; LineaTotal skips
  // it and LineaDetalle asks Montos to leave it out.
  static const Disposicion kDetallado{
      "todo", 15, 9, 12, 16, 70, {71, 92, 113, 0},
      "NEMOT. NEMOT. CODIGO DE NEMOT. NEMOT. DIAS  DIAS  CANT. CANT. CANT.        VALOR FACIAL         VALOR FACIAL  "
      "   VALOR FACIAL  DE ",
      "CUSTO. SUBCU.  CUENTA   EMISOR INSTR. DESDE HASTA TITU. CUPO. AMORT.      DE LOS TITULOS       DE LOS CUPONES  "
      " LAS AMORTIZACIONES"};
  static const Disposicion kCustodia{
      "custod", 3, 5, 8, 11, 46, {47, 69, 91, 113},
      "NEMOT.    NEMOT.    CANT.    CANT.    CANT.        VALOR FACIAL          VALOR FACIAL      VALOR FACIAL  DE     "
      "TOTAL GENERAL PARA",
      "CUSTO.    SUBCU.    TITU.    CUPO.    AMORT.      DE LOS TITULOS        DE LOS CUPONES    LAS AMORTIZACIONES     "
      " CADA  CUSTODIA  "};
  static const Disposicion kCuenta{
      "cuenta", 3, 5, 8, 11, 52, {53, 73, 93, 113},
      "CODIGO                            CANT  CANT CANT        VALOR FACIAL        VALOR FACIAL    VALOR FACIAL  DE   "
      "TOTAL GENERAL PARA",
      "CUENTA  DESCRIPCION DE LA CUENTA  TITU  CUPO AMORT      DE LOS TITULOS      DE LOS CUPONES  LAS AMORTIZACIONES   "
      "  CADA  CUENTA   "};
  static const Disposicion kEmisor{
      "emisor", 3, 4, 7, 10, 52, {53, 73, 93, 113}, kTitulo9Codigo,
      "EMISOR DESCRIPCION DEL EMISOR     TITU  CUPO AMORT      DE LOS TITULOS      DE LOS CUPONES  LAS AMORTIZACIONES   "
      "  CADA  EMISOR   "};
  static const Disposicion kDias{
      "dias", 3, 4, 7, 10, 43, {44, 67, 90, 113},
      " DESDE    HASTA    CANT   CANT   CANT           VALOR FACIAL           VALOR FACIAL       VALOR FACIAL  DE     "
      "TOTAL GENERAL PARA  ",
      "EL DIA   EL  DIA   TITU   CUPO   AMORT         DE LOS TITULOS         DE LOS CUPONES     LAS AMORTIZACIONES  "
      "PROXIMOS  VENCIMIENTOS"};
  static const Disposicion kInstrumento{
      "instru", 3, 4, 7, 10, 52, {53, 73, 93, 113}, kTitulo9Codigo,
      "INSTR. DESCRIPCION DEL INSTRUMEN. TITU  CUPO AMORT      DE LOS TITULOS      DE LOS CUPONES  LAS AMORTIZACIONES   "
      "CADA INSTRUMENTO "};
  static const Disposicion kLugar{
      "lugar", 3, 4, 7, 10, 52, {53, 73, 93, 113}, kTitulo9Codigo,
      "LUGAR  DESCRIPCION DEL LUGAR      TITU  CUPO AMORT      DE LOS TITULOS      DE LOS CUPONES  LAS AMORTIZACIONES   "
      " CADA LUGAR      "};
  switch (d) {
    case Desglose::Detallado: return kDetallado;
    case Desglose::Custodia: return kCustodia;
    case Desglose::Cuenta: return kCuenta;
    case Desglose::Emisor: return kEmisor;
    case Desglose::Dias: return kDias;
    case Desglose::Instrumento: return kInstrumento;
    case Desglose::Lugar: break;
  }
  return kLugar;
}

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Con(const QString& texto, const char* mascara) {
  return ModUtil::FormateeConMascara(texto, QString::fromLatin1(mascara));
}
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
// Rejects empty text, which the loop alone would accept, and digits of other scripts, which
// isDigit lets through. Signs and decimal points fail too, so "-5" is not an integer here.
bool EsEntero(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (!c.isDigit() || c.unicode() > 127) return false;
  return true;
}
// A face value through a two-decimal mask, back as a number.
NumeroDecimal Monto(int columna, const char* mascara) {
  // The mask is applied before the number is read back, so sums add the amounts at two decimals,
  // as they print. Text that does not read as a number counts as zero.
  return ModUtil::LeaNumero(Con(Columna(columna), mascara)).value_or(NumeroDecimal());
}
QString Impreso(const NumeroDecimal& valor) {
  return ModUtil::FormateeConMascara(valor, QString::fromLatin1(kMascaraMonto));
}

// A line of blanks the fields are laid into.
struct Linea {
  QString texto = QString(kAncho, QLatin1Char(' '));
  // Positions count from 1, hence desde - 1. The line keeps its 130 characters as long as the
  // adjusted value comes back exactly ancho wide; any other width would shift the fields to its
  // right.
  void Izquierda(int desde, int ancho, const QString& valor) {
    texto.replace(desde - 1, ancho, CERUTINA::AjusteIzquierda(valor, static_cast<std::int16_t>(ancho)));
  }
  void Derecha(int desde, int ancho, const QString& valor) {
    texto.replace(desde - 1, ancho, CERUTINA::AjusteDerecha(valor, static_cast<std::int16_t>(ancho)));
  }
};

void Cuentas(Linea& l, int columna, std::array<int, 3> lugares, std::array<int, 3> anchos) {
  for (int i = 0; i < 3; ++i) l.Derecha(lugares[i], anchos[i], Con(Columna(columna + i), "###0"));
}
void Montos(Linea& l, const Disposicion& d, bool conTotal) {
  for (int i = 0; i < 3; ++i) l.Derecha(d.lugares[i], 18, Con(Columna(d.montos + i), kMascaraMonto));
  if (conTotal)
    l.Derecha(d.lugares[3], 18, Impreso(Monto(d.montos, "###########0.00") + Monto(d.montos + 1, "###########0.00")));
}

bool Vacio(const QString& texto) { return texto.trimmed().isEmpty(); }

// Builds the tail of the argument list. Without a usable filter it still fills the positions with
// Null, two for Custodia, Cuenta and Dias and one for the single-filter breakdowns, so the
// argument count does not change. Detallado gets no tail.
QString Filtro(const CorridasEstructura::Parametros& p) {
  const QString f1 = p.filtro1.trimmed(), f2 = p.filtro2.trimmed();
  const bool enviado = CorridasEstructura::FiltroEnviado(p);
  switch (p.desglose) {
    case Desglose::Detallado: return QString();
    case Desglose::Custodia:
      return enviado ? Literal(f1) + QLatin1Char(',') + Literal(f2) : QStringLiteral("Null, Null ");
    case Desglose::Cuenta:
      // The account code comes whole in filtro1 and is split here: "001002" becomes "001" and
      // "002". filtro2 just has to be filled for FiltroEnviado to accept the filter.
      return enviado ? Literal(Con(f1.left(3), "000")) + QLatin1Char(',') + Literal(Con(f1.mid(3, 3), "000"))
                     : QStringLiteral("Null, Null ");
    case Desglose::Dias:
      // Day bounds go in unquoted as numbers, which is why FiltroEnviado accepts them only when
      // both are plain digits.
      return enviado ? Con(f1, "###0") + QLatin1Char(',') + Con(f2, "###0") : QStringLiteral("Null, Null ");
    default: return enviado ? Literal(f1) : QStringLiteral("Null ");
  }
}

// Instrument, place, issuer and custody names come from the current row, so the first row must be
// fetched before the heading is built. Cuenta and the day range print the typed filter instead.
QString LineaTres(const CorridasEstructura::Parametros& p) {
  const bool nombra = CorridasEstructura::FiltroEnviado(p);
  switch (p.desglose) {
    case Desglose::Detallado: return QStringLiteral("REPORTE DETALLADO");
    case Desglose::Instrumento:
      return nombra ? QStringLiteral("PARA EL INSTRUMENTO: ") + Columna(2) : QStringLiteral("PARA TODOS LOS INSTRUMENTOS");
    case Desglose::Lugar:
      return nombra ? QStringLiteral("PARA EL LUGAR DE CUSTODIA: ") + Columna(2)
                    : QStringLiteral("PARA TODOS LOS LUGARES DE CUSTODIA");
    case Desglose::Emisor:
      return nombra ? QStringLiteral("PARA EL EMISOR: ") + Columna(2) : QStringLiteral("PARA TODOS LOS EMISORES");
    case Desglose::Custodia:
      return nombra ? QStringLiteral("PARA LA CUSTODIA: ") + Columna(4) : QStringLiteral("PARA TODOS LOS TIPOS DE CUSTODIA");
    case Desglose::Cuenta:
      return nombra ? QStringLiteral("PARA LA CUENTA: ") + p.filtro1.trimmed() : QStringLiteral("PARA TODAS LAS CUENTAS");
    case Desglose::Dias: break;
  }
  return nombra ? QStringLiteral("DE: ") + Con(p.filtro1.trimmed(), "###0") + QStringLiteral(" DIAS, HASTA: ") +
                      Con(p.filtro2.trimmed(), "###0") + QStringLiteral(" DIAS AL VENCIMIENTO")
                : QStringLiteral("PARA TODOS LOS RANGOS DE DIAS AL VENCIMIENTO");
}

QString LineaMoneda(const QString& texto) {
  const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
  const QString nombre = blanco < 0 ? QString() : texto.mid(blanco, texto.size() - blanco - 1);
  return QStringLiteral("Codigo de Moneda : ") + texto.left(2) + QStringLiteral(", Moneda : ") + nombre;
}

const QString& Regla() {
  static const QString kRegla(kAncho, QLatin1Char('_'));
  return kRegla;
}

}  // namespace corridas_estructura_cpp

bool CorridasEstructura::Llamador::Participante() const {
  return tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS");
}
// Sentencia tests this before Participante, so a PUEST or DEPOS user whose company is
// gSiglaEmpresa is treated as Bolsa there.
bool CorridasEstructura::Llamador::Bolsa() const {
  return empresa == gSiglaEmpresa || tipo == QLatin1String("BOLSA");
}

// Filtro and LineaTres both ask here, which keeps the heading in step with the query. Half a pair
// counts as no filter: days "30" with an empty upper bound are sent as Null, Null.
bool CorridasEstructura::FiltroEnviado(const Parametros& p) {
  using corridas_estructura_cpp::EsEntero;
  using corridas_estructura_cpp::Vacio;
  switch (p.desglose) {
    case Desglose::Detallado: return false;
    case Desglose::Custodia:
    case Desglose::Cuenta: return !Vacio(p.filtro1) && !Vacio(p.filtro2);
    case Desglose::Dias: return EsEntero(p.filtro1.trimmed()) && EsEntero(p.filtro2.trimmed());
    default: return !Vacio(p.filtro1);
  }
}

std::optional<QString> CorridasEstructura::Sentencia(const Parametros& p) {
  using corridas_estructura_cpp::Con;
  using corridas_estructura_cpp::Literal;
  using corridas_estructura_cpp::Vacio;
  const bool sinDepositante = Vacio(p.depositante) || Vacio(p.sucursal);
  QString quien;
  if (!p.llamador.Bolsa()) {
    // A caller that is neither Bolsa nor participant gets no statement, nor does a participant
    // with a blank depositante or sucursal. No message is shown; Corra just returns false.
    if (!p.llamador.Participante() || sinDepositante) return std::nullopt;
    // The login's own company and branch go to the query, so the values in the boxes do not choose
    // whose portfolio a participant reads; they just have to be filled.
    quien = Literal(p.llamador.empresa) + QLatin1Char(',') + Literal(p.llamador.sucursal) + QLatin1Char(',');
  } else {
    quien = sinDepositante ? QStringLiteral("null,null,")
                           : Literal(p.depositante) + QLatin1Char(',') + Literal(p.sucursal) + QLatin1Char(',');
  }
  const auto& d = corridas_estructura_cpp::De(p.desglose);
  // Arguments are positional: the owner pair, year and month joined in one literal, the currency
  // code from the item's first two characters, then the filter tail except in Detallado.
  QString texto = (p.desglose == Desglose::Detallado ? QStringLiteral(" exec") : QStringLiteral("exec")) +
                  QStringLiteral(" marbo..sp_CUST_estruct_cartera_") + QLatin1String(d.sufijo) + QLatin1Char(' ') +
                  quien + Literal(Con(p.ano, "0000") + Con(p.mes, "00")) + QLatin1Char(',') +
                  Literal(Con(p.monedaItem.left(2).trimmed(), "00"));
  if (p.desglose != Desglose::Detallado) texto += QLatin1Char(',') + corridas_estructura_cpp::Filtro(p);
  return texto;
}

std::array<QString, 10> CorridasEstructura::Encabezado(const Parametros& p, const QString& nombreDepositante) {
  using corridas_estructura_cpp::Vacio;
  const auto& d = corridas_estructura_cpp::De(p.desglose);
  const auto centre = [](const QString& t) { return CERUTINA::Centre(t, corridas_estructura_cpp::kAncho); };
  // Detallado is left out because its heading is rebuilt with nombre_ at each new group, so it
  // names a depositante even when both boxes are blank.
  const bool todos = p.desglose != Desglose::Detallado && Vacio(p.depositante) && Vacio(p.sucursal);
  return {QStringLiteral("ESTRUCTURA DE LA CARTERA POR DEPOSITANTE"),
          QStringLiteral(" A ") + CERUTINA::DevuelvaNombreMes(p.mes.trimmed().toInt()) + QStringLiteral(" DE ") +
              corridas_estructura_cpp::Con(p.ano, "0000"),
          centre(corridas_estructura_cpp::LineaTres(p)),
          centre(todos ? QStringLiteral("TODOS LOS DEPOSITANTES") : nombreDepositante),
          centre(corridas_estructura_cpp::LineaMoneda(p.monedaTexto)),
          QString(),
          QString(),
          QString(),
          QString::fromLatin1(d.titulo9),
          QString::fromLatin1(d.titulo10)};
}

QString CorridasEstructura::LineaDetalle(const Parametros& p) {
  using corridas_estructura_cpp::Columna;
  using corridas_estructura_cpp::Con;
  const auto& d = corridas_estructura_cpp::De(p.desglose);
  corridas_estructura_cpp::Linea l;
  switch (p.desglose) {
    case Desglose::Detallado:
      l.Izquierda(1, 5, Columna(1));
      l.Izquierda(8, 5, Columna(2));
      l.Derecha(16, 6, Con((Columna(3) + Columna(4)).trimmed(), "000000"));
      l.Izquierda(25, 5, Columna(5));
      l.Izquierda(32, 5, Columna(6));
      l.Derecha(38, 6, Con(Columna(7), "###0"));
      l.Derecha(44, 6, Con(Columna(8), "###0"));
      corridas_estructura_cpp::Cuentas(l, d.cuentas, {50, 55, 62}, {5, 6, 6});
      break;
    case Desglose::Custodia:
      l.Izquierda(1, 5, Columna(1));
      l.Izquierda(11, 5, Columna(2));
      corridas_estructura_cpp::Cuentas(l, d.cuentas, {19, 28, 38}, {6, 6, 6});
      break;
    case Desglose::Cuenta:
      l.Izquierda(1, 6, (Columna(1) + Columna(2)).trimmed());
      if (p.llamador.Participante()) l.Izquierda(9, 25, Columna(4));
      corridas_estructura_cpp::Cuentas(l, d.cuentas, {34, 39, 45}, {5, 6, 6});
      break;
    case Desglose::Dias:
      l.Derecha(1, 5, Con(Columna(1), "###0"));
      l.Derecha(10, 6, Con(Columna(2), "###0"));
      corridas_estructura_cpp::Cuentas(l, d.cuentas, {18, 25, 33}, {6, 6, 6});
      break;
    default:
      l.Izquierda(1, 5, Columna(1));
      l.Izquierda(8, 25, Columna(2));
      corridas_estructura_cpp::Cuentas(l, d.cuentas, {33, 39, 45}, {6, 6, 6});
  }
  corridas_estructura_cpp::Montos(l, d, p.desglose != Desglose::Detallado);
  return l.texto;
}

QString CorridasEstructura::LineaTotal(Desglose desglose, const QString& etiqueta,
                                       const std::array<ModUtil::NumeroDecimal, 4>& sumas) {
  const auto& d = corridas_estructura_cpp::De(desglose);
  corridas_estructura_cpp::Linea l;
  l.Izquierda(1, d.etiqueta, etiqueta);
  for (int i = 0; i < 4; ++i)
    if (d.lugares[i] > 0) l.Derecha(d.lugares[i], 18, corridas_estructura_cpp::Impreso(sumas[i]));
  return l.texto;
}

bool CorridasEstructura::Corra(const Parametros& p) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  // State from an earlier run on the same object would carry into the page counts and totals, so
  // it is cleared before the first row.
  paginas = lineas = 0;
  nombre_.clear();
  llave1_.clear();
  llave2_.clear();
  sumas_ = Sumas();
  CorridaClasica corrida(p.destino, PalabrasError::Proceso);
  corrida.ContadorPaginas = &paginas;
  corrida.ContadorLineas = &lineas;
  corrida.LineasEnBlancoVisor = 0;
  corrida.PregunteReintento = CorridaClasica::PregunteReintentoImpresora;
  // Stays false when Sentencia gives nothing or the query has no rows; in both cases the body ends
  // normally, so Ejecute's result would not show it.
  bool completa = false;
  const bool bien = corrida.Ejecute([&] {
    corrida.PrepareDestino();
    const auto sentencia = Sentencia(p);
    if (!sentencia) return;
    ModUtil::EjecuteSql(*sentencia);
    if (!Funciones_Varias::HayFila()) {
      plataforma::Beep();
      plataforma::MsgBox(QStringLiteral("No hay información para ese Depositante, con las caracteristicas especificadas!!!"),
                         plataforma::vbExclamation, gNombreEmpresa);
      return;
    }
    Produzca(corrida, p);
    completa = true;
  });
  ModUtil::CanceleResultados();
  return bien && completa;
}

void CorridasEstructura::Encabece(CorridaClasica& corrida, const Parametros& p) {
  const auto h = Encabezado(p, nombre_);
  gEncabezado1 = h[0], gEncabezado2 = h[1], gEncabezado3 = h[2], gEncabezado4 = h[3], gEncabezado5 = h[4];
  gEncabezado6 = h[5], gEncabezado7 = h[6], gEncabezado8 = h[7], gEncabezado9 = h[8], gEncabezado10 = h[9];
  corrida.Encabece(QStringLiteral("CESTCADE"));
}

void CorridasEstructura::Produzca(CorridaClasica& corrida, const Parametros& p) {
  using corridas_estructura_cpp::Columna;
  const auto& d = corridas_estructura_cpp::De(p.desglose);
  gAnchoInforme = corridas_estructura_cpp::kAncho;
  // Keys are primed from the first row, so the first comparison in the loop does not close an
  // empty group. Rows must arrive with equal keys together; a key that came back later would open
  // a second group.
  llave1_ = Columna(d.llave);
  llave2_ = Columna(d.llave + 1);
  nombre_ = Columna(d.nombre);
  Encabece(corrida, p);
  do {
    // The test comes before the count goes up, so a row is still written when lineas is 90, taking
    // it to 91, and the next row opens a new page.
    if (lineas > corridas_estructura_cpp::kLargoPagina) corrida.NuevaPagina(QStringLiteral("CESTCADE"));
    ++lineas;
    if (Columna(d.llave) != llave1_ || Columna(d.llave + 1) != llave2_) {
      // Must run before the keys move on, because its label prints the closed group's keys. With
      // keys A, A, B and titles 10, 20, 5, the third row closes A at 30, and the 5 is added after
      // the group sums are cleared. The report sums run on to 35.
      FinGrupo(corrida, p, false);
      sumas_.grupo = {};
      llave1_ = Columna(d.llave);
      llave2_ = Columna(d.llave + 1);
    }
    corrida.Escriba(LineaDetalle(p), false);
    Acumule(p);
  } while (Funciones_Varias::HayFila());
  // No later row is left to trigger the break, so the last group is closed here.
  FinGrupo(corrida, p, true);
  TotalGeneral(corrida, p);
  if (p.desglose != Desglose::Cuenta) corrida.Escriba(QString());
  corrida.Escriba(CERUTINA::Centre(QStringLiteral("***  FIN DEL REPORTE  ***"), corridas_estructura_cpp::kAncho));
  corrida.SaltePagina();
  corrida.Termine();
}

void CorridasEstructura::Acumule(const Parametros& p) {
  const auto& d = corridas_estructura_cpp::De(p.desglose);
  ModUtil::NumeroDecimal fila;
  for (int i = 0; i < 3; ++i) {
    const auto valor = corridas_estructura_cpp::Monto(d.montos + i, "#############0.00");
    sumas_.grupo[i] += valor;
    sumas_.informe[i] += valor;
  }
  if (p.desglose == Desglose::Detallado) return;
  fila = corridas_estructura_cpp::Monto(d.montos, "###########0.00") +
         corridas_estructura_cpp::Monto(d.montos + 1, "###########0.00");
  // The report's own fourth sum is not fed here; TotalGeneral derives that figure from its titles
  // and coupons.
  sumas_.grupo[3] += fila;
}

// Outside Detallado, groups follow one another on the page, parted by a rule. Detallado ends the
// page at each change of key and starts the next with a fresh heading.
void CorridasEstructura::FinGrupo(CorridaClasica& corrida, const Parametros& p, bool ultimo) {
  const QString& regla = corridas_estructura_cpp::Regla();
  if (p.desglose != Desglose::Detallado) {
    const bool sinLlaves = ultimo && p.desglose == Desglose::Instrumento;
    const QString etiqueta = sinLlaves ? QStringLiteral("TOTAL GENERAL ")
                                       : QStringLiteral("TOTAL GENERAL PARA: ") + llave1_ + QLatin1Char('-') + llave2_;
    corrida.Escriba(LineaTotal(p.desglose, etiqueta, sumas_.grupo));
    corrida.Escriba(regla);
    return;
  }
  if (!ultimo) corrida.Escriba(regla);
  corrida.Escriba(LineaTotal(p.desglose, QStringLiteral("TOTAL GENERAL"), sumas_.grupo));
  corrida.Escriba(regla);
  if (ultimo) return;
  corrida.SaltePagina();
  // The row that caused the break is already current, so this picks up the new group's name; it
  // must come before Encabece, which prints nombre_.
  nombre_ = corridas_estructura_cpp::Columna(corridas_estructura_cpp::De(p.desglose).nombre);
  Encabece(corrida, p);
}

void CorridasEstructura::TotalGeneral(CorridaClasica& corrida, const Parametros& p) {
  using corridas_estructura_cpp::Vacio;
  // Printed just for users of company gSiglaEmpresa with both boxes blank. A BOLSA user from
  // another company counts as Bolsa in Sentencia but gets no grand total.
  if (p.llamador.empresa != gSiglaEmpresa || !Vacio(p.depositante) || !Vacio(p.sucursal)) return;
  std::array<ModUtil::NumeroDecimal, 4> sumas{sumas_.informe[0], sumas_.informe[1], sumas_.informe[2],
                                              sumas_.informe[0] + sumas_.informe[1]};
  corrida.Escriba(LineaTotal(p.desglose, QStringLiteral("TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"), sumas));
  corrida.Escriba(corridas_estructura_cpp::Regla());
}
