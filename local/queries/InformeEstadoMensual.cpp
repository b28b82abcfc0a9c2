/*
 * Turns sorted rows into printed lines with totals at each level. Inicie takes the keys of the
 * first row and writes the heading; Agregue then needs every row, the first included; Termine
 * closes what is still open and prints the general totals. For each row, a change of key first
 * prints the old group's totals, then the amount is added at all levels, then the detail goes out.
 * lineas_ decides when the heading is repeated, and buffer_ keeps the last line so that rules are
 * not doubled.
 */
#include "local/queries/InformeEstadoMensual.h"

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ModUtil_Formatos.h"

namespace informe_estado_mensual_cpp {

using ModUtil::NumeroDecimal;

const QString kTitulosColumnas = QStringLiteral(
    "T I T U L O No.OPERACION    No.TITULO  No.AMORTIZ.     No.CUPON  "
    "VENCIMIENT PERIO  TASA         VALOR FACIAL       VALOR AJUSTADO");
// The masks are 20 and 24 characters long, the widths of the total fields they fill, so a longer
// mask needs a wider field too.
const QString kMonto = QStringLiteral("#,###,###,###,##0.00");
const QString kMontoLugar = QStringLiteral("#,###,###,###,###,##0.00");

// Columns count from 1, as in the select. A row shorter than n gives an empty text; n itself must
// be at least 1.
QString Col(const QStringList &fila, int n) { return n <= fila.size() ? fila.at(n - 1) : QString(); }
NumeroDecimal Numero(const QStringList &fila, int n) { return ModUtil::LeaNumeroInicial(Col(fila, n)); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Izq(const QString &t, int ancho) { return CERUTINA::AjusteIzquierda(t, static_cast<std::int16_t>(ancho)); }
QString Der(const QString &t, int ancho) { return CERUTINA::AjusteDerecha(t, static_cast<std::int16_t>(ancho)); }
QString Monto(const NumeroDecimal &v, const QString &mascara, int ancho) {
  return Der(ModUtil::FormateeConMascara(v, mascara), ancho);
}
QString Centrada(const QString &t) { return CERUTINA::Centre(t, InformeEstadoMensual::kAncho); }
QString Regla() { return QString(InformeEstadoMensual::kAncho, QLatin1Char('_')); }

}  // namespace informe_estado_mensual_cpp

InformeEstadoMensual::InformeEstadoMensual(const Datos &datos, Papel &papel) : datos_(datos), papel_(papel) {}

QString InformeEstadoMensual::LineaFecha(const Datos &d) {
  if (!d.corteHoy)
    return QStringLiteral("A ") + CERUTINA::DevuelvaNombreMes(d.mes.toInt()).trimmed() + QStringLiteral(" DE ") +
           d.ano.left(4);
  return QStringLiteral("AL ") + d.fechaServidor.mid(6, 2) + QStringLiteral(" DE ") +
         CERUTINA::DevuelvaNombreMes(d.fechaServidor.mid(4, 2).toInt()).trimmed() + QStringLiteral(" DE ") +
         d.fechaServidor.left(4);
}

// Title 45 with amortisation 0 and coupon 3 is a coupon. A row without a title number, or with
// both other numbers above zero, is kNinguna, whose value lies one past the last total and so must
// not index Totales.
InformeEstadoMensual::Clase InformeEstadoMensual::ClaseDe(const QStringList &fila) {
  const auto entero = [&](int n) { return informe_estado_mensual_cpp::Numero(fila, n).Redondeado(0); };
  const ModUtil::NumeroDecimal cero;
  const auto titulo = entero(2), amortizacion = entero(3), cupon = entero(4);
  if (titulo <= cero) return kNinguna;
  if (amortizacion == cero && cupon == cero) return kTitulo;
  if (amortizacion == cero && cupon > cero) return kCupon;
  if (amortizacion > cero && cupon == cero) return kAmortizacion;
  return kNinguna;
}

// Rebuilds all ten lines from lugar_, so on a change of place TomeClaves has to run first.
void InformeEstadoMensual::LleneEncabezado() {
  using informe_estado_mensual_cpp::Centrada;
  enc_[0] = Centrada(QStringLiteral("ESTADO DE CUENTA MENSUAL"));
  enc_[1] = LineaFecha(datos_);
  enc_[2] = Centrada(datos_.depositante.trimmed() + QLatin1Char('-') + datos_.sucursal.trimmed() +
                     QStringLiteral(", ") + datos_.nombreDepositante.trimmed());
  enc_[3] = Centrada(QStringLiteral("MONEDA : ") + datos_.monedaItem.mid(3, 15).trimmed());
  enc_[4] = Centrada(QStringLiteral("L U G A R  D E  C U S T O D I A: ") + lugar_);
  for (int i = 5; i < 10; ++i) enc_[i].clear();
}

// The counter is replaced, not increased, so the page count restarts from what the heading wrote.
void InformeEstadoMensual::Encabece() { lineas_ = papel_.Encabezado(enc_); }

// With cuente false the line reaches the paper without using up the page, yet it still becomes the
// last line that UltimaEsRegla examines.
void InformeEstadoMensual::Escriba(const QString &linea, bool cuente) {
  papel_.Linea(linea);
  buffer_ = linea;
  if (cuente) ++lineas_;
}

bool InformeEstadoMensual::UltimaEsRegla() const { return buffer_.size() > 4 && buffer_.at(4) == QLatin1Char('_'); }

void InformeEstadoMensual::ReglaSiFalta() {
  if (!UltimaEsRegla()) Escriba(informe_estado_mensual_cpp::Regla());
}

// The closing blank also replaces buffer_, so the ReglaSiFalta that follows in ImprimaBloque and
// Termine does draw a rule under the repeated heading.
void InformeEstadoMensual::DesbordeSimple() {
  Escriba(QString(), false);
  Encabece();
  Escriba(QStringLiteral(" "), false);
}

// Overflow ahead of detail lines, which need their column titles again. The place line goes to the
// paper uncounted, since Encabece resets the counter right after.
void InformeEstadoMensual::DesbordeConTitulos() {
  enc_[4] = informe_estado_mensual_cpp::Centrada(QStringLiteral("L U G A R  D E  C U S T O D I A: ") + lugar_);
  papel_.Linea(enc_[4]);
  Encabece();
  Escriba(QStringLiteral(" "));
  Escriba(informe_estado_mensual_cpp::kTitulosColumnas);
  Escriba(informe_estado_mensual_cpp::Regla());
}

// cuenta_ joins account and sub-account, so a change in either opens a new account. Call this only
// after the old group's totals are printed, because their labels come from these fields.
void InformeEstadoMensual::TomeClaves(const QStringList &fila) {
  using informe_estado_mensual_cpp::Col;
  lugar_ = Col(fila, 19).trimmed();
  custodia_ = Col(fila, 10).trimmed();
  subcustodia_ = Col(fila, 11).trimmed();
  cuenta_ = Col(fila, 12).trimmed() + Col(fila, 13).trimmed();
  subcuenta_ = Col(fila, 13).trimmed();
}

void InformeEstadoMensual::Inicie(const QStringList &primera) {
  TomeClaves(primera);
  LleneEncabezado();
  Encabece();
}

void InformeEstadoMensual::ReinicieBloque() {
  bloque_ = {QString(), QStringLiteral("Tot Tit:"), QStringLiteral("Tot Cup:"), QStringLiteral("Tot Amo:")};
}

// Closes the levels from account up to nivel, at most kCustodia, setting their figures side by
// side in the four lines of bloque_. It appends, so ReinicieBloque has to come first. Closed
// levels return to zero; the wider ones keep their sums, because Agregue adds each amount to them
// directly.
void InformeEstadoMensual::CierreHasta(Nivel nivel) {
  namespace h = informe_estado_mensual_cpp;
  for (int n = kCuenta; n <= nivel; ++n) {
    if (n == kCuenta)
      bloque_[0] += h::Blancos(12) + QStringLiteral("Cuenta : ") + h::Izq(cuenta_, 6) + h::Blancos(8);
    else if (n == kSubcustodia)
      bloque_[0] += QStringLiteral("Sub Custodia : ") + h::Izq(subcustodia_, 5) + h::Blancos(12);
    else
      bloque_[0] += QStringLiteral("Custodia : ") + h::Izq(custodia_, 5);
    for (int c = 0; c < kClases; ++c)
      bloque_[1 + c] += h::Monto(totales_[n][c], h::kMonto, 20) + (n == kCustodia ? QString() : h::Blancos(8));
    totales_[n] = {};
  }
}

// A block in which no level was closed has an empty first line, and then nothing is printed.
void InformeEstadoMensual::ImprimaBloque() {
  for (const QString &l : bloque_)
    if (l.trimmed().isEmpty()) return;
  if (lineas_ > kLargoPagina) DesbordeSimple();
  ReglaSiFalta();
  Escriba(bloque_[0]);
  Escriba(QString());
  for (int c = 1; c < 4; ++c) Escriba(bloque_[c]);
  Escriba(informe_estado_mensual_cpp::Regla());
}

// Reads lugar_ and its sums without clearing them, so it has to run before the keys change and the
// caller resets the level.
void InformeEstadoMensual::ImprimaTotalesLugar() {
  namespace h = informe_estado_mensual_cpp;
  const Totales &t = totales_[kLugar];
  ReglaSiFalta();
  Escriba(QStringLiteral("TITULOS        : ") + h::Blancos(89) + h::Monto(t[kTitulo], h::kMontoLugar, 24) +
          h::Blancos(2));
  Escriba(h::Blancos(8) + QStringLiteral("T O T A L  L U G A R  D E  C U S T O D I A :     ") + h::Izq(lugar_, 5) +
          h::Blancos(27) + QStringLiteral("CUPONES        : ") + h::Monto(t[kCupon], h::kMontoLugar, 24) +
          h::Blancos(2));
  Escriba(QStringLiteral("AMORTIZACIONES : ") + h::Blancos(89) + h::Monto(t[kAmortizacion], h::kMontoLugar, 24) +
          h::Blancos(2));
  Escriba(h::Regla());
}

void InformeEstadoMensual::DetecteCambios(const QStringList &fila) {
  using informe_estado_mensual_cpp::Col;
  const QString cuenta = Col(fila, 12).trimmed() + Col(fila, 13).trimmed();
  // Tested from the widest level down: a new place or custody also closes the narrower levels,
  // even when the same account code goes on in the next row.
  if (Col(fila, 19).trimmed() != lugar_) {
    CierreHasta(kCustodia);
    ImprimaBloque();
    ImprimaTotalesLugar();
    totales_[kLugar] = {};
    TomeClaves(fila);
    papel_.NuevaPagina();
    LleneEncabezado();
    Encabece();
    // With no remembered rule, the first group on the new page draws its own.
    buffer_.clear();
  } else if (Col(fila, 10).trimmed() != custodia_ || Col(fila, 11).trimmed() != subcustodia_) {
    CierreHasta(Col(fila, 10).trimmed() != custodia_ ? kCustodia : kSubcustodia);
    ImprimaBloque();
    TomeClaves(fila);
  } else if (cuenta != cuenta_) {
    CierreHasta(kCuenta);
    ImprimaBloque();
    TomeClaves(fila);
    if (datos_.cortePorCuenta) {
      papel_.NuevaPagina();
      LleneEncabezado();
      // ImprimaBloque ended with a rule that buffer_ still holds, so the group heading will not
      // draw one. This page's heading carries it instead, and the line is cleared afterwards so
      // that later headings do not repeat it.
      enc_[5] = informe_estado_mensual_cpp::Regla();
      Encabece();
      enc_[5].clear();
      bloque_ = {};
    }
  } else if (Col(fila, 13).trimmed() != subcuenta_) {
    // cuenta_ already includes this code, so this point is reached only when the joined texts
    // coincide, as "12" + "3" and "1" + "23" do. The group heading is repeated without totals.
    subcuenta_ = Col(fila, 13).trimmed();
  } else {
    bloque_ = {};
    return;
  }
  primeraDeGrupo_ = true;
}

void InformeEstadoMensual::Detalle(const QStringList &fila) {
  namespace h = informe_estado_mensual_cpp;
  const auto numero = [&](int n, const char *mascara, int ancho) {
    return h::Der(ModUtil::FormateeConMascara(h::Numero(fila, n), QLatin1String(mascara)), ancho);
  };
  // The widths add up to 129, within kAncho, and follow the positions in kTitulosColumnas; change
  // both together.
  Escriba(h::Izq(h::Col(fila, 5), 6) + h::Izq(h::Col(fila, 6), 6) + numero(1, "############", 12) +
          numero(2, "############", 13) + numero(3, "############", 13) + numero(4, "############", 13) +
          h::Der(h::Col(fila, 7), 12) + numero(15, "#0", 4) + numero(8, "#0.00#", 8) +
          h::Monto(h::Numero(fila, 9), h::kMonto, 21) + h::Monto(h::Numero(fila, 23), h::kMonto, 21));
}

// Also prints the group's first row, which is why Agregue returns right after calling it.
void InformeEstadoMensual::EncabezadoGrupo(const QStringList &fila) {
  namespace h = informe_estado_mensual_cpp;
  if (lineas_ > kLargoPagina) {
    DesbordeConTitulos();
    Escriba(QStringLiteral(" "), false);
  }
  ReglaSiFalta();
  Escriba(QStringLiteral(" "));
  Escriba(QStringLiteral("CUSTODIA  SUB-CUSTODIA  CUENTA       DESCRIPCION"));
  Escriba(h::Izq(h::Col(fila, 10), 10) + h::Izq(h::Col(fila, 11), 14) +
          h::Izq(h::Col(fila, 12).trimmed() + h::Col(fila, 13).trimmed(), 13) +
          h::Izq(h::Col(fila, 24) + h::Col(fila, 25), 60));
  Escriba(QStringLiteral(" "));
  Escriba(h::kTitulosColumnas);
  Escriba(h::Regla());
  Detalle(fila);
}

void InformeEstadoMensual::Agregue(const QStringList &fila) {
  ReinicieBloque();
  // Has to precede the addition, or the new row would count in the totals of the group being
  // closed.
  DetecteCambios(fila);
  const Clase clase = ClaseDe(fila);
  if (clase != kNinguna) {
    const auto monto = informe_estado_mensual_cpp::Numero(fila, 9).Redondeado(2);
    // One amount, already rounded to cents, enters all five levels at once. Rows of kNinguna are
    // printed but not summed.
    for (Totales &t : totales_) t[clase] += monto;
  }
  if (primeraDeGrupo_) {
    primeraDeGrupo_ = false;
    EncabezadoGrupo(fila);
    return;
  }
  // A count of 55 still takes one more line; from 56 the heading comes first.
  if (lineas_ > kLargoPagina) DesbordeConTitulos();
  Detalle(fila);
}

void InformeEstadoMensual::Termine() {
  namespace h = informe_estado_mensual_cpp;
  ReinicieBloque();
  // No later row will close the last groups, so it is done here.
  CierreHasta(kCustodia);
  if (lineas_ > kLargoPagina) DesbordeSimple();
  ReglaSiFalta();
  buffer_.clear();
  Escriba(bloque_[0]);
  Escriba(QString());
  for (int c = 1; c < 4; ++c) Escriba(bloque_[c]);
  ImprimaTotalesLugar();
  const Totales &g = totales_[kReporte];
  Escriba(h::Regla());
  // The general totals span every place, so the heading goes out without one.
  enc_[4].clear();
  Encabece();
  Escriba(h::Regla());
  Escriba(h::Blancos(88) + QStringLiteral(" TOTAL TITULOS : ") + h::Blancos(5) + h::Monto(g[kTitulo], h::kMonto, 20));
  Escriba(h::Blancos(7) + h::Izq(QStringLiteral("T  O  T  A  L  E  S    G  E  N  E  R  A  L  E  S"), 81) +
          QStringLiteral(" TOTAL CUPONES : ") + h::Blancos(5) + h::Monto(g[kCupon], h::kMonto, 20));
  Escriba(h::Blancos(81) + QStringLiteral(" TOTAL AMORTIZACIONES : ") + h::Blancos(5) +
          h::Monto(g[kAmortizacion], h::kMonto, 20));
  Escriba(h::Regla());
  Escriba(QStringLiteral(" "));
  Escriba(h::Centrada(QStringLiteral("*** Fin del Reporte ***")));
  papel_.NuevaPagina();
}
