#include "local/movements/CartaEntrega.h"

#include "foundation/CERUTINA.h"
#include "foundation/CorridaClasica.h"
#include "foundation/ModUtil_Formatos.h"

using ModUtil::NumeroDecimal;

namespace {

constexpr int kAncho = 130;
constexpr int kLargoPagina = 90;
const QString kMonto = QStringLiteral("###,###,###,###,##0.00");
const QString kSinFecha = QStringLiteral("  /  /    ");

QString Rellene(const QString& linea, int ancho) { return linea.leftJustified(ancho, QLatin1Char(' ')); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
// Right-aligned without cutting: a long value pushes the fields after it.
QString Derecha(const QString& texto, int ancho) { return texto.rightJustified(ancho, QLatin1Char(' ')); }
QString Formato(const QString& valor, const char* mascara) {
  return ModUtil::FormateeConMascara(valor.trimmed(), QString::fromLatin1(mascara));
}
QString Monto(const NumeroDecimal& valor, int ancho) { return Derecha(ModUtil::FormateeConMascara(valor, kMonto), ancho); }
NumeroDecimal Numero(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }
bool Positivo(const QString& texto) {
  const NumeroDecimal n = Numero(texto);
  return !n.EsCero() && !n.negativo;
}

QString RecorteDerecho(const QString& texto) {
  QString t = texto;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t;
}

// Empty, or of the year 1900, means no date.
QString Fecha(const QString& texto) {
  const QString t = RecorteDerecho(texto);
  if (t.trimmed().isEmpty() || t.mid(6, 4) == QLatin1String("1900")) return kSinFecha;
  return t;
}

}  // namespace

bool CartaEntrega::Escriba(CorridaClasica& corrida, const Fuente& fuente) {
  corrida.ContadorPaginas = &pagina_;
  corrida.ContadorLineas = &lineas_;
  corrida.LineasEnBlancoVisor = 0;  // the viewer runs on without a gap
  gAnchoInforme = kAncho;
  QStringList fila;
  bool alguna = false;
  while (fuente(fila)) {
    alguna = true;
    CambieCarta(corrida, fila);
    const QString linea = Detalle(fila);
    impresos_.push_back({Col(fila, 5).trimmed(), Col(fila, 6).trimmed(), Col(fila, 7).trimmed(), Col(fila, 8).trimmed()});
    Escriba(corrida, linea);
    if (lineas_ > kLargoPagina) {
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

QString CartaEntrega::Detalle(const QStringList& fila) {
  const bool cupon = Positivo(Col(fila, 8));
  const bool titulo = !cupon && !Positivo(Col(fila, 7));
  const bool cuentaTitulo = titulo || Col(fila, 23) == QLatin1String("C");
  QString l;
  const QString descripcion = Col(fila, 1).trimmed() + QLatin1Char(' ') + Col(fila, 2).trimmed();
  if (descripcion != descripcion_) l += descripcion, descripcion_ = descripcion;
  l = Rellene(l, 12);
  const QString periodo = Derecha(Formato(Col(fila, 28), "00"), 2);
  if (periodo != periodo_) l += periodo, periodo_ = periodo;
  l = Rellene(l, 15);
  const QString tasa = Derecha(Formato(Col(fila, 3), "#0.0000"), 7);
  if (tasa != tasa_) l += tasa, tasa_ = tasa;
  l = Rellene(l, 23) + Fecha(Col(fila, 4));
  l = Rellene(l, 34);
  const QString operacion = RecorteDerecho(Col(fila, 5));
  if (operacion != operacion_) l += Derecha(Formato(operacion, "########0"), 9), operacion_ = operacion;
  l = Rellene(l, 44);
  if (cuentaTitulo) l += Derecha(Formato(Col(fila, 6), "############"), 12), ++titulos_;
  l = Rellene(l, 55);
  if (cupon) l += Derecha(Formato(Col(fila, 8), "#############"), 13), ++cupones_;
  l = Rellene(l, 68);
  const QString prima = Formato(Col(fila, 27), "#0.00");
  if (Positivo(Col(fila, 27)) && prima != prima_)
    l += Derecha(prima, 5), prima_ = prima;
  else
    l += Blancos(5);
  l = Rellene(l, 72);
  const NumeroDecimal valor = Numero(Col(fila, 9));
  l += Derecha(ModUtil::FormateeConMascara(valor, kMonto), 24);
  l = Rellene(l, 99);
  if (titulo) {
    l += Fecha(Col(fila, 30));
    l = Rellene(l, 111) + Fecha(Col(fila, 31));
    l = Rellene(l, 123) + Derecha(Formato(Col(fila, 32), "000000"), 6);
  }
  if (Col(fila, 19) == QLatin1String("E")) l += QLatin1Char('*');
  if (Col(fila, 19) == QLatin1String("O")) l += QStringLiteral("**");
  Sume(fila, valor);
  return Rellene(l, 123);
}

void CartaEntrega::Sume(const QStringList& fila, const NumeroDecimal& valor) {
  const bool cupon = Positivo(Col(fila, 8));
  const bool titulo = !cupon && !Positivo(Col(fila, 7));
  if (!cupon && !titulo) return;  // amortisations add to no total
  const NumeroDecimal monto = ModUtil::RedondeeDecimal(valor, 2);
  const bool colones = Col(fila, 15).trimmed() == QLatin1String("01");
  if (titulo) (colones ? principalColones_ : principalDolares_) += monto;
  if (cupon) (colones ? cuponesColones_ : cuponesDolares_) += monto;
}

void CartaEntrega::Totales(CorridaClasica& corrida, bool ultima) {
  const QString raya(kAncho, QLatin1Char('_'));
  auto etiqueta = [](const char* texto, int ancho) {
    return CERUTINA::AjusteIzquierda(QString::fromLatin1(texto) + QStringLiteral("Colones").toUpper() + QLatin1Char(':'),
                                     static_cast<std::int16_t>(ancho));
  };
  auto cuenta = [](int n) { return Derecha(ModUtil::FormateeConMascara(QString::number(n), QStringLiteral("##0")), 3); };
  for (const QString& linea :
       {Blancos(kAncho), raya,
        QStringLiteral("TOTAL PRINCIPALES DOLARES: ") + Blancos(16) + Monto(principalDolares_, 22) + Blancos(15) +
            etiqueta("TOTAL PRINCIPALES ", 27) + Monto(principalColones_, 22),
        QStringLiteral("TOTAL CUPONES DOLARES: ") + Blancos(20) + Monto(cuponesDolares_, 22) + Blancos(19) +
            etiqueta("TOTAL CUPONES ", 23) + Monto(cuponesColones_, 22),
        QStringLiteral("TOTAL GENERAL DOLARES: ") + Blancos(20) + Monto(principalDolares_ + cuponesDolares_, 22) +
            Blancos(19) + etiqueta("TOTAL GENERAL ", 23) + Monto(principalColones_ + cuponesColones_, 22),
        Blancos(kAncho), QStringLiteral("TOTAL TITULOS: ") + Blancos(20) + cuenta(titulos_),
        QStringLiteral("TOTAL CUPONES: ") + Blancos(20) + cuenta(cupones_), Blancos(kAncho),
        ultima ? QStringLiteral("*  = Título Reportado como Extraviado.")
               : QStringLiteral("*  = Titulo Reportado como Extraviado."),
        QStringLiteral("** = Orden de No pago.")})
    Escriba(corrida, linea);
  principalDolares_ = principalColones_ = cuponesDolares_ = cuponesColones_ = NumeroDecimal();
  titulos_ = cupones_ = 0;
}

void CartaEntrega::Encabezado(CorridaClasica& corrida, const QStringList& fila) {
  ++pagina_;
  const QString entidad = opciones_.porDepositante
                              ? QStringLiteral("Depositante : ") + RecorteDerecho(Col(fila, 18)) +
                                    QStringLiteral(", Sucursal : ") + RecorteDerecho(Col(fila, 13))
                              : QStringLiteral("Emisor : ") + RecorteDerecho(Col(fila, 18));
  const QString destino = Col(fila, 14);
  QString receptor;
  if (destino == QLatin1String("01"))
    receptor = QStringLiteral("COMPRADOR");
  else if (destino == QLatin1String("02"))
    receptor = RecorteDerecho(Col(fila, 21)) + QStringLiteral(", en el Lugar de Custodia: ") + Col(fila, 26);
  else if (destino == QLatin1String("03"))
    receptor = QStringLiteral("VENDEDOR");
  QString mercado;
  if (opciones_.secundario || Col(fila, 25) == QLatin1String("S"))
    mercado = QStringLiteral("Mercado Secundario");
  else if (Col(fila, 25) == QLatin1String("P"))
    mercado = QStringLiteral("Mercado Primario");
  const QString moneda = Col(fila, 15) == QLatin1String("01") ? QStringLiteral("Colones") : QStringLiteral("Dolares");
  const QString raya(kAncho, QLatin1Char('_'));
  const QString pagina = Derecha(ModUtil::FormateeConMascara(QString::number(pagina_), QStringLiteral("##0")), 3);
  for (const QString& linea : {
           Blancos(54) + QStringLiteral("Sistema de Custodia"),
           QStringLiteral("Quadris Sentoria S.A.           E N T R E G A   D E   D E P O S I T A N T E S   A  L A  ") +
               opciones_.descriptor,
           Rellene(CERUTINA::CentreParejo(entidad, kAncho), 110) + QStringLiteral("Fecha  : ") + opciones_.fecha,
           Rellene(CERUTINA::CentreParejo(QStringLiteral("Hemos entregado a la ") + opciones_.descriptor +
                                              QStringLiteral(", los siguientes titulos:"),
                                          kAncho),
                   110) +
               QStringLiteral("Hora   : ") + opciones_.hora,
           Rellene(CERUTINA::CentreParejo(QStringLiteral("Los cuales seran entregados a : ") + receptor, kAncho), 110) +
               QStringLiteral("Pagina : ") + pagina,
           Rellene(Rellene(mercado, 39) + QStringLiteral("Lote: ") + Col(fila, 17), 74) + QStringLiteral("Moneda: ") +
               moneda,
           raya,
           QStringLiteral("  DESCRIP   PER TASA   FECHA DE    NUMERO       NUMERO      NUMERO   PORC                            FECHA       FECHA     CUENTA"),
           QStringLiteral(" DE TITULO      INTE  VENCIMIENTO OPERACION   DEL TITULO   DEL CUPON PREM           VALOR FACIAL    INTERES     EMISION         "),
           raya})
    Escriba(corrida, Rellene(linea, kAncho));
  lineas_ = 10;
}
