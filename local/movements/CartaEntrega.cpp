#include "local/movements/CartaEntrega.h"

#include "foundation/CERUTINA.h"
#include "foundation/CorridaClasica.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LectorFilas.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/CERUTINA_Servicios.h"
#include "platform/ui/Mensajes.h"

#include <algorithm>
#include <cstring>

using ModUtil::NumeroDecimal;

namespace carta_entrega_cpp {

constexpr int kAncho = 130;
constexpr int kLargoPagina = 90;
const QString kMonto = QStringLiteral("###,###,###,###,##0.00");
const QString kSinFecha = QStringLiteral("  /  /    ");

QString Rellene(const QString& linea, int ancho) { return linea.leftJustified(ancho, QLatin1Char(' ')); }
// In place: the letter builds some 20,000 lines a run.
void Hasta(QString& linea, int ancho) {
  if (linea.size() < ancho) linea.resize(ancho, QLatin1Char(' '));
}
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
// Right-aligned without cutting: a long value pushes the fields after it.
QString Derecha(const QString& texto, int ancho) { return texto.rightJustified(ancho, QLatin1Char(' ')); }
QString Formato(const QString& valor, const char* mascara) {
  return ModUtil::FormateeConMascara(valor.trimmed(), QString::fromLatin1(mascara));
}

bool SoloDigitos(QStringView t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Reads above 0; plain digit texts (the numbers of 12) without parsing them.
bool Positivo(const QString& texto) {
  const QStringView t = QStringView(texto).trimmed();
  if (SoloDigitos(t)) return std::any_of(t.begin(), t.end(), [](QChar c) { return c != QLatin1Char('0'); });
  const NumeroDecimal n = ModUtil::LeaNumero(t.toString()).value_or(NumeroDecimal());
  return !n.EsCero() && !n.negativo;
}

// Right-aligned in `ancho` without cutting, appended to the line.
void AgregueDerecha(QString& linea, QStringView texto, int ancho) {
  if (texto.size() < ancho) linea.resize(linea.size() + ancho - texto.size(), QLatin1Char(' '));
  linea += texto;
}

// A whole-number mask of "#" (with a last "0" or not): the digits without their leading zeros,
// right-aligned in `ancho`.
void AgregueEntero(QString& linea, const QString& valor, const char* mascara, int ancho) {
  const QStringView t = QStringView(valor).trimmed();
  if (!SoloDigitos(t)) return AgregueDerecha(linea, Formato(t.toString(), mascara), ancho);
  qsizetype i = 0;
  while (i < t.size() - 1 && t[i] == QLatin1Char('0')) ++i;
  const QStringView r = t.mid(i);
  const bool ceroVisible = mascara[std::strlen(mascara) - 1] == '0';
  AgregueDerecha(linea, r == QLatin1String("0") && !ceroVisible ? QStringView() : r, ancho);
}

// An amount in cents: digits with at most two decimals read directly, anything else rounded
// through the decimal numbers.
std::int64_t Centavos(const QString& texto) {
  const QString t = texto.trimmed();
  const qsizetype punto = t.indexOf(QLatin1Char('.'));
  const QString enteros = punto < 0 ? t : t.left(punto);
  const QString decimales = punto < 0 ? QString() : t.mid(punto + 1);
  if (SoloDigitos(enteros) && decimales.size() <= 2 && (decimales.isEmpty() || SoloDigitos(decimales)) &&
      enteros.size() <= 16)
    return enteros.toLongLong() * 100 + QString(decimales).leftJustified(2, QLatin1Char('0')).toLongLong();
  const NumeroDecimal n = ModUtil::RedondeeDecimal(ModUtil::LeaNumero(t).value_or(NumeroDecimal()), 2);
  const QString r = n.Texto();
  const qsizetype p = r.indexOf(QLatin1Char('.'));
  const std::int64_t c = QString(p < 0 ? r : r.left(p)).remove(QLatin1Char('-')).toLongLong() * 100 +
                         (p < 0 ? 0 : r.mid(p + 1).leftJustified(2, QLatin1Char('0')).toLongLong());
  return n.negativo ? -c : c;
}

// "###,###,###,###,##0.00".
QString Monto(std::int64_t centavos, int ancho) {
  const bool negativo = centavos < 0;
  const std::uint64_t c = negativo ? 0 - static_cast<std::uint64_t>(centavos) : static_cast<std::uint64_t>(centavos);
  QString enteros = QString::number(c / 100);
  for (qsizetype i = enteros.size() - 3; i > 0; i -= 3) enteros.insert(i, QLatin1Char(','));
  const QString texto = (negativo ? QStringLiteral("-") : QString()) + enteros + QLatin1Char('.') +
                        QString::number(c % 100).rightJustified(2, QLatin1Char('0'));
  return Derecha(texto, ancho);
}

QString RecorteDerecho(const QString& texto) {
  QString t = texto;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// Empty, or of the year 1900, means no date.
void AgregueFecha(QString& linea, const QString& texto) {
  QStringView t(texto);
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  if (t.trimmed().isEmpty() || t.mid(6, 4) == QLatin1String("1900"))
    linea += kSinFecha;
  else
    linea += t;
}

const QString kVacia;

}  // namespace carta_entrega_cpp

const QString& CartaEntrega::Col(const QStringList& fila, int n) {
  return n >= 1 && n <= fila.size() ? fila.at(n - 1) : carta_entrega_cpp::kVacia;
}

bool CartaEntrega::Escriba(CorridaClasica& corrida, const Fuente& fuente) {
  corrida.ContadorPaginas = &pagina_;
  corrida.ContadorLineas = &lineas_;
  corrida.LineasEnBlancoVisor = 0;  // the viewer runs on without a gap
  gAnchoInforme = carta_entrega_cpp::kAncho;
  QStringList fila;
  bool alguna = false;
  while (fuente(fila)) {
    alguna = true;
    CambieCarta(corrida, fila);
    const QString& linea = Detalle(fila);
    if (opciones_.guardeImpresos)
      impresos_.push_back({Col(fila, 5).trimmed(), Col(fila, 6).trimmed(), Col(fila, 7).trimmed(), Col(fila, 8).trimmed()});
    Escriba(corrida, linea);
    if (lineas_ > carta_entrega_cpp::kLargoPagina) {
      corrida.SaltePagina();
      Encabezado(corrida, fila);
    }
  }
  if (alguna && HuboEncabezado()) Totales(corrida, true);
  return alguna;
}

void CartaEntrega::Escriba(CorridaClasica& corrida, const QString& linea) { corrida.Escriba(linea); }

void CartaEntrega::CambieCarta(CorridaClasica& corrida, const QStringList& fila) {
  const QString lote = Col(fila, 17), dep = Col(fila, 12), suc = Col(fila, 13);
  const bool cambia = lote != lote_ || (opciones_.porDepositante && (dep != depositante_ || suc != sucursal_));
  if (!cambia) return;
  lote_ = lote, depositante_ = dep, sucursal_ = suc;
  if (HuboEncabezado()) {
    Totales(corrida, false);
    corrida.SaltePagina();
  }
  Encabezado(corrida, fila);
  descripcion_.clear(), tasa_.clear(), operacion_.clear(), prima_.clear(), periodo_.clear();
}

const QString& CartaEntrega::Detalle(const QStringList& fila) {
  const bool cupon = carta_entrega_cpp::Positivo(Col(fila, 8));
  const bool titulo = !cupon && !carta_entrega_cpp::Positivo(Col(fila, 7));
  const bool cuentaTitulo = titulo || Col(fila, 23) == QLatin1String("C");
  // One buffer for every line: the viewer copies what it is given.
  QString& l = linea_;
  l.truncate(0);
  l.reserve(carta_entrega_cpp::kAncho + 4);
  if (Col(fila, 1) != descripcionLeida_[0] || Col(fila, 2) != descripcionLeida_[1]) {
    descripcionLeida_[0] = Col(fila, 1), descripcionLeida_[1] = Col(fila, 2);
    descripcionHecha_ = Col(fila, 1).trimmed() + QLatin1Char(' ') + Col(fila, 2).trimmed();
  }
  if (descripcionHecha_ != descripcion_) l += descripcionHecha_, descripcion_ = descripcionHecha_;
  carta_entrega_cpp::Hasta(l, 12);
  if (Col(fila, 28) != periodoLeido_) periodoLeido_ = Col(fila, 28), periodoHecho_ = carta_entrega_cpp::Derecha(carta_entrega_cpp::Formato(periodoLeido_, "00"), 2);
  if (periodoHecho_ != periodo_) l += periodoHecho_, periodo_ = periodoHecho_;
  carta_entrega_cpp::Hasta(l, 15);
  if (Col(fila, 3) != tasaLeida_) tasaLeida_ = Col(fila, 3), tasaHecha_ = carta_entrega_cpp::Derecha(carta_entrega_cpp::Formato(tasaLeida_, "#0.0000"), 7);
  if (tasaHecha_ != tasa_) l += tasaHecha_, tasa_ = tasaHecha_;
  carta_entrega_cpp::Hasta(l, 23);
  carta_entrega_cpp::AgregueFecha(l, Col(fila, 4));
  carta_entrega_cpp::Hasta(l, 34);
  QStringView operacion(Col(fila, 5));
  while (!operacion.isEmpty() && operacion.back().isSpace()) operacion.chop(1);
  if (operacion != operacion_) operacion_ = operacion.toString(), carta_entrega_cpp::AgregueEntero(l, operacion_, "########0", 9);
  carta_entrega_cpp::Hasta(l, 44);
  if (cuentaTitulo) carta_entrega_cpp::AgregueEntero(l, Col(fila, 6), "############", 12), ++titulos_;
  carta_entrega_cpp::Hasta(l, 55);
  if (cupon) carta_entrega_cpp::AgregueEntero(l, Col(fila, 8), "#############", 13), ++cupones_;
  carta_entrega_cpp::Hasta(l, 68);
  const QString prima = carta_entrega_cpp::Positivo(Col(fila, 27)) ? carta_entrega_cpp::Formato(Col(fila, 27), "#0.00") : QString();
  if (!prima.isEmpty() && prima != prima_)
    carta_entrega_cpp::AgregueDerecha(l, prima, 5), prima_ = prima;
  else
    carta_entrega_cpp::Hasta(l, l.size() + 5);
  carta_entrega_cpp::Hasta(l, 72);
  if (Col(fila, 9) != valorLeido_) valorLeido_ = Col(fila, 9), valor_ = carta_entrega_cpp::Centavos(valorLeido_), valorHecho_ = carta_entrega_cpp::Monto(valor_, 24);
  const std::int64_t valor = valor_;
  l += valorHecho_;
  carta_entrega_cpp::Hasta(l, 99);
  if (titulo) {
    carta_entrega_cpp::AgregueFecha(l, Col(fila, 30));
    carta_entrega_cpp::Hasta(l, 111);
    carta_entrega_cpp::AgregueFecha(l, Col(fila, 31));
    carta_entrega_cpp::Hasta(l, 123);
    if (Col(fila, 32) != cuentaLeida_) cuentaLeida_ = Col(fila, 32), cuentaHecha_ = carta_entrega_cpp::Derecha(carta_entrega_cpp::Formato(cuentaLeida_, "000000"), 6);
    l += cuentaHecha_;
  }
  if (Col(fila, 19) == QLatin1String("E")) l += QLatin1Char('*');
  if (Col(fila, 19) == QLatin1String("O")) l += QStringLiteral("**");
  carta_entrega_cpp::Hasta(l, 123);
  // Amortisations add to no total.
  const bool colones = Col(fila, 15).trimmed() == QLatin1String("01");
  if (titulo) (colones ? principalColones_ : principalDolares_) += valor;
  if (cupon) (colones ? cuponesColones_ : cuponesDolares_) += valor;
  return l;
}

void CartaEntrega::Totales(CorridaClasica& corrida, bool ultima) {
  const QString raya(carta_entrega_cpp::kAncho, QLatin1Char('_'));
  auto etiqueta = [](const char* texto, int ancho) {
    return CERUTINA::AjusteIzquierda(QString::fromLatin1(texto) + QStringLiteral("Colones").toUpper() + QLatin1Char(':'),
                                     static_cast<std::int16_t>(ancho));
  };
  auto cuenta = [](int n) { return carta_entrega_cpp::Derecha(ModUtil::FormateeConMascara(QString::number(n), QStringLiteral("##0")), 3); };
  for (const QString& linea :
       {carta_entrega_cpp::Blancos(carta_entrega_cpp::kAncho), raya,
        QStringLiteral("TOTAL PRINCIPALES DOLARES: ") + carta_entrega_cpp::Blancos(16) + carta_entrega_cpp::Monto(principalDolares_, 22) + carta_entrega_cpp::Blancos(15) +
            etiqueta("TOTAL PRINCIPALES ", 27) + carta_entrega_cpp::Monto(principalColones_, 22),
        QStringLiteral("TOTAL CUPONES DOLARES: ") + carta_entrega_cpp::Blancos(20) + carta_entrega_cpp::Monto(cuponesDolares_, 22) + carta_entrega_cpp::Blancos(19) +
            etiqueta("TOTAL CUPONES ", 23) + carta_entrega_cpp::Monto(cuponesColones_, 22),
        QStringLiteral("TOTAL GENERAL DOLARES: ") + carta_entrega_cpp::Blancos(20) + carta_entrega_cpp::Monto(principalDolares_ + cuponesDolares_, 22) +
            carta_entrega_cpp::Blancos(19) + etiqueta("TOTAL GENERAL ", 23) + carta_entrega_cpp::Monto(principalColones_ + cuponesColones_, 22),
        carta_entrega_cpp::Blancos(carta_entrega_cpp::kAncho), QStringLiteral("TOTAL TITULOS: ") + carta_entrega_cpp::Blancos(20) + cuenta(titulos_),
        QStringLiteral("TOTAL CUPONES: ") + carta_entrega_cpp::Blancos(20) + cuenta(cupones_), carta_entrega_cpp::Blancos(carta_entrega_cpp::kAncho),
        ultima ? QStringLiteral("*  = Título Reportado como Extraviado.")
               : QStringLiteral("*  = Titulo Reportado como Extraviado."),
        QStringLiteral("** = Orden de No pago.")})
    Escriba(corrida, linea);
  principalDolares_ = principalColones_ = cuponesDolares_ = cuponesColones_ = 0;
  titulos_ = cupones_ = 0;
}

void CartaEntrega::Encabezado(CorridaClasica& corrida, const QStringList& fila) {
  ++pagina_;
  const QString entidad = opciones_.porDepositante
                              ? QStringLiteral("Depositante : ") + carta_entrega_cpp::RecorteDerecho(Col(fila, 18)) +
                                    QStringLiteral(", Sucursal : ") + carta_entrega_cpp::RecorteDerecho(Col(fila, 13))
                              : QStringLiteral("Emisor : ") + carta_entrega_cpp::RecorteDerecho(Col(fila, 18));
  const QString destino = Col(fila, 14);
  QString receptor;
  if (destino == QLatin1String("01"))
    receptor = QStringLiteral("COMPRADOR");
  else if (destino == QLatin1String("02"))
    receptor = carta_entrega_cpp::RecorteDerecho(Col(fila, 21)) + QStringLiteral(", en el Lugar de Custodia: ") + Col(fila, 26);
  else if (destino == QLatin1String("03"))
    receptor = QStringLiteral("VENDEDOR");
  QString mercado;
  if (opciones_.secundario || Col(fila, 25) == QLatin1String("S"))
    mercado = QStringLiteral("Mercado Secundario");
  else if (Col(fila, 25) == QLatin1String("P"))
    mercado = QStringLiteral("Mercado Primario");
  const QString moneda = Col(fila, 15) == QLatin1String("01") ? QStringLiteral("Colones") : QStringLiteral("Dolares");
  const QString raya(carta_entrega_cpp::kAncho, QLatin1Char('_'));
  const QString pagina = ModUtil::FormateeConMascara(QString::number(pagina_), QStringLiteral("##0"));
  for (const QString& linea : {
           carta_entrega_cpp::Blancos(54) + QStringLiteral("Sistema de Custodia"),
           QStringLiteral("Quadris Sentoria S.A.           E N T R E G A   D E   D E P O S I T A N T E S   A  L A  ") +
               opciones_.descriptor,
           carta_entrega_cpp::Rellene(CERUTINA::CentreParejo(entidad, carta_entrega_cpp::kAncho), 110) + QStringLiteral("Fecha  : ") + opciones_.fecha,
           carta_entrega_cpp::Rellene(CERUTINA::CentreParejo(QStringLiteral("Hemos entregado a la ") + opciones_.descriptor +
                                              QStringLiteral(", los siguientes titulos:"),
                                          carta_entrega_cpp::kAncho),
                   110) +
               QStringLiteral("Hora   : ") + opciones_.hora,
           carta_entrega_cpp::Rellene(CERUTINA::CentreParejo(QStringLiteral("Los cuales seran entregados a : ") + receptor, carta_entrega_cpp::kAncho), 110) +
               QStringLiteral("Pagina : ") + pagina,
           carta_entrega_cpp::Rellene(carta_entrega_cpp::Rellene(mercado, 39) + QStringLiteral("Lote: ") + Col(fila, 17), 74) + QStringLiteral("Moneda: ") +
               moneda,
           raya,
           QStringLiteral("  DESCRIP   PER TASA   FECHA DE    NUMERO       NUMERO      NUMERO   PORC                            FECHA       FECHA     CUENTA"),
           QStringLiteral(" DE TITULO      INTE  VENCIMIENTO OPERACION   DEL TITULO   DEL CUPON PREM           VALOR FACIAL    INTERES     EMISION         "),
           raya})
    Escriba(corrida, carta_entrega_cpp::Rellene(linea, carta_entrega_cpp::kAncho));
  lineas_ = 10;
}

CorridaCarta GenereCartaEntrega(const QString& destino, OpcionesCarta opciones, const QString& sentencia,
                                CartaEntrega& carta) {
  CorridaClasica corrida(destino);
  CorridaCarta r;
  r.bien = corrida.Ejecute([&] {
    corrida.PrepareDestino();
    ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(27),getdate(),109)"));
    if (Funciones_Varias::HayFila()) {
      opciones.fecha = Funciones_Varias::DevuelvaColumna(1);
      opciones.hora = CERUTINA::HoraEstilo109(Funciones_Varias::DevuelvaColumna(2));
    }
    ModUtil::CanceleResultados();
    carta = CartaEntrega(opciones);
    ModUtil::EjecuteSql(sentencia);
    // Only the columns the letter reads.
    LectorFilas lector(32, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0,
                            1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1});
    r.escrita = carta.Escriba(corrida, [&lector](QStringList& fila) { return lector.Siguiente(fila); });
    if (!r.escrita) return;
    corrida.Termine();
  });
  if (!r.escrita && r.bien)
    plataforma::MsgBox(QStringLiteral("No existen titulos pendientes de Entrega, favor verifique"), plataforma::vbCritical);
  return r;
}
