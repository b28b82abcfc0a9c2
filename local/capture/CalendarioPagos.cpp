#include "local/capture/CalendarioPagos.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

using ModUtil::LeaNumeroInicial;
using ModUtil::NumeroDecimal;
using ModUtil::Redondeo;

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QString kMascaraAmortizacion = QStringLiteral("#########0.00");
const QString kMascaraCupon = QStringLiteral("#########.00");
const NumeroDecimal kPremioBDE = LeaNumeroInicial(QStringLiteral("0.8125"));

// A quotient carried far enough that rounding it to cents afterwards is exact: cutting it
// never crosses a half cent that the true value does not reach.
NumeroDecimal Cociente(const NumeroDecimal& numerador, const NumeroDecimal& denominador) {
  return numerador.Divida(denominador, 14, Redondeo::Trunque).value_or(NumeroDecimal());
}

// Interest of a month-based period: balance × rate / 100 × (12 / per) × 30 / 360.
NumeroDecimal InteresMeses(const NumeroDecimal& saldo, const NumeroDecimal& tasa, const NumeroDecimal& per) {
  return Cociente(saldo * tasa * 360, per * 36000);
}
// Interest of a number of days on a year of `anio` days.
NumeroDecimal InteresDias(const NumeroDecimal& saldo, const NumeroDecimal& tasa, int dias, int anio) {
  return Cociente(saldo * tasa * dias, NumeroDecimal(anio) * 100);
}

int Entero(const NumeroDecimal& n) { return n.Redondeado(0, Redondeo::Trunque).Texto().toInt(); }

QDate FechaFila(const std::vector<FilaPago>& filas, int fila) {
  if (fila < 0 || fila >= static_cast<int>(filas.size())) return {};
  return CalendarioPagos::Fecha(filas[static_cast<std::size_t>(fila)].fecha);
}

}  // namespace

// What was amortised before a coupon: the amortisations paid before the interest period plus,
// once the coupons reach the reference amortisation date, the rows after the first one.
struct CalendarioPagos::Amortizado {
  int contador = 0;
  NumeroDecimal Monto(const NumeroDecimal& previo, const std::vector<FilaPago>& amort, const QDate& referencia,
                      const QDate& cupon) {
    NumeroDecimal total = previo;
    if (referencia.isValid() && cupon < referencia) return total;
    ++contador;
    for (int i = 1; i < contador && i < static_cast<int>(amort.size()); ++i)
      total += LeaNumeroInicial(amort[static_cast<std::size_t>(i)].monto);
    return total;
  }
};

TituloCalendario TituloCalendario::DeCeldas(const QString& valorFacial, const QString& vencimiento,
                                            const QString& tasa, const QString& per, const QString& indExe) {
  return {LeaNumeroInicial(valorFacial), vencimiento.trimmed(), LeaNumeroInicial(tasa), LeaNumeroInicial(per),
          indExe};
}

const std::array<NumeroDecimal, 60>& CalendarioPagos::TablaAmortizacion() {
  static const std::array<NumeroDecimal, 60> tabla = [] {
    static const char* const valores[60] = {
        "0.18", "0.18", "0.19", "0.19", "0.20", "0.20", "0.21", "0.21", "0.22", "0.22", "0.23", "0.23",
        "0.24", "0.24", "0.25", "0.26", "0.26", "0.27", "0.28", "0.28", "1.43", "1.47", "1.50", "1.54",
        "1.58", "1.62", "1.66", "1.70", "1.74", "1.78", "1.82", "1.87", "1.91", "1.96", "2.01", "2.06",
        "2.11", "2.16", "2.21", "2.27", "2.32", "2.38", "2.44", "2.50", "2.56", "2.62", "2.69", "2.75",
        "2.82", "2.89", "2.96", "3.03", "3.11", "3.18", "3.26", "3.34", "3.42", "3.51", "3.59", "3.69"};
    std::array<NumeroDecimal, 60> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = LeaNumeroInicial(QLatin1String(valores[i]));
    return t;
  }();
  return tabla;
}

bool CalendarioPagos::EsInstrumentoBDE(const QString& instrumento) {
  const QString codigo = instrumento.trimmed();
  return codigo == QLatin1String("BDEIB") || codigo == QLatin1String("BDEPA");
}

void CalendarioPagos::ReinicieTitulo() {
  AmortizadoPrevio = NumeroDecimal();
  MesesAcumulados = 0;
  DiasAcumulados = 0;
  FechaPeriodo = fec_int;
}

QDate CalendarioPagos::Fecha(const QString& ddmmyyyy) { return QDate::fromString(ddmmyyyy.trimmed(), kFormatoFecha); }
QString CalendarioPagos::Texto(const QDate& fecha) { return fecha.toString(kFormatoFecha); }

int CalendarioPagos::PasoMeses() const {
  if (perio <= 0) return 0;
  return Entero(*NumeroDecimal(12).Divida(perio, 0, Redondeo::MitadAlPar));
}

QDate CalendarioPagos::SiguientePeriodo(const QDate& desde, const QDate& vencimiento) const {
  const int paso = PasoMeses();
  const bool porDias = paso == 0;  // a step of no months would never move: the period is in days
  if (!PeriodoRegular(desde, vencimiento, porDias)) return vencimiento;
  return porDias ? desde.addDays(perio) : desde.addMonths(paso);
}

bool CalendarioPagos::PeriodoRegular(const QDate& desde, const QDate& vencimiento, bool porDias) const {
  const qint64 dias = desde.daysTo(vencimiento);
  return porDias ? dias > perio : dias * perio > 360;
}

int CalendarioPagos::DiasPlazo(const QDate& desde, const QDate& hasta, int anterior) {
  if (!desde.isValid() || !hasta.isValid()) return anterior;
  ModUtil::EjecuteSql(QStringLiteral("exec estandar..sp_ME_calcula_dias_plazo ") +
                      ModUtil::EncierreEnComillas(desde.toString(QStringLiteral("yyyyMMdd"))) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(hasta.toString(QStringLiteral("yyyyMMdd"))));
  int dias = anterior;
  while (Funciones_Varias::HayFila()) dias = Entero(LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(1)));
  return dias;
}

void CalendarioPagos::AjusteDiaVencimiento() {
  const QString dia = FEC_VEN.left(2);
  if (LeaNumeroInicial(dia) <= 27 || dia == FechaPeriodo.left(2)) return;
  QString fecha = dia + FechaPeriodo.mid(2);
  const QString mes = fecha.mid(3, 2);
  if (mes == QLatin1String("02")) {
    fecha.replace(0, 2, fecha.mid(6, 4).toInt() % 4 == 0 ? QStringLiteral("29") : QStringLiteral("28"));
  } else if (dia.toInt() > 30 && !QStringLiteral("01030507081012").contains(mes)) {
    fecha.replace(0, 2, QStringLiteral("30"));
  }
  FechaPeriodo = fecha;
}

std::optional<NumeroDecimal> CalendarioPagos::CalculeTasaCupon(const TituloCalendario& titulo, bool conPremio) {
  NumeroDecimal tasa = titulo.tasa.Redondeado(4);
  if (conPremio) tasa += LeaNumeroInicial(Porcentaje).Redondeado(4);
  if (titulo.indExe.trimmed() == QLatin1String("S")) {
    const auto neta = (tasa * 100).Divida(NumeroDecimal(100) - TasaImpuesto, 4);
    if (TasaImpuesto.EsCero() || !neta) {
      plataforma::MsgBox(QStringLiteral("No se tiene el impuesto para calcular la tasa neta"));
      return std::nullopt;
    }
    tasa = *neta;
  }
  TasaCupon = tasa;
  return tasa;
}

NumeroDecimal CalendarioPagos::Premio() const { return LeaNumeroInicial(Porcentaje).Redondeado(4); }

FilaPago CalendarioPagos::Fila(qint64 numero, const NumeroDecimal& monto, const QDate& fecha, const QString& mascara,
                               const QString& existe) {
  return {QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0')), ModUtil::FormateeConMascara(monto, mascara),
          Texto(fecha), existe};
}

CalendarioPagos::Amortizaciones CalendarioPagos::GenereAmortizaciones(const TituloCalendario& titulo,
                                                                      const QString& primero, const QString& fecha,
                                                                      const QString& monto) {
  const bool bde = EsBDE();
  const QDate vencimiento = Fecha(titulo.vencimiento), inicio = Fecha(fec_int);
  NumeroDecimal saldo = bde ? titulo.valorFacial - titulo.valorFacial * LeaNumeroInicial(QStringLiteral("0.2"))
                            : titulo.valorFacial;
  const NumeroDecimal base = saldo;
  const NumeroDecimal cuotaFija = ModUtil::LeaNumero(monto).value_or(NumeroDecimal()).Redondeado(2);
  AmortizadoPrevio = NumeroDecimal();
  std::size_t indice = 0;  // of the table, from 0
  qint64 numero = LeaNumeroInicial(primero).Redondeado(0, Redondeo::Trunque).Texto().toLongLong();
  FechaAmortizacion = fec_pri = fecha;
  QDate actual = Fecha(fecha);
  auto cuota = [&] {
    if (!bde) return cuotaFija;
    return (TablaAmortizacion()[std::min<std::size_t>(indice++, 59)] * base).PorPotenciaDeDiez(-2);
  };
  auto siguiente = [&](const QDate& d) { return SiguientePeriodo(d, vencimiento); };

  // Amortisations due on or before the start of interest were paid already: not listed.
  while (actual.isValid() && inicio.isValid() && actual <= inicio) {
    const NumeroDecimal c = cuota();
    AmortizadoPrevio += c;
    saldo -= c;
    const QDate proxima = siguiente(actual);
    if (proxima <= actual) break;
    actual = proxima;
    if (indice >= 60) break;
    ++numero;
  }

  std::vector<FilaPago> filas;
  for (bool primera = true; actual.isValid() && actual < vencimiento && indice < 60; primera = false) {
    if (!primera) actual = siguiente(actual);
    const NumeroDecimal c = cuota();
    saldo -= c;
    filas.push_back(Fila(numero++, c, actual, kMascaraAmortizacion, {}));
  }
  if (filas.empty() && actual.isValid() && actual == vencimiento && indice < 60) {
    const NumeroDecimal c = cuota();
    saldo -= c;
    filas.push_back(Fila(numero++, c, actual, kMascaraAmortizacion, {}));
  }
  FechaAmortizacion = Texto(actual);

  if (saldo.Absoluto().Redondeado(0, Redondeo::Trunque) > 0) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" La Sumatoria de las Amortizaciones no iguala el Valor Facial del Título, la "
                                      "diferencia es de:  ") +
                           ModUtil::FormateeConMascara(saldo, QStringLiteral("###,###,###,##0.00")),
                       plataforma::vbQuestion, QStringLiteral("Sentoria"));
    return {{}, false};
  }
  return {std::move(filas), true};
}

std::vector<FilaPago> CalendarioPagos::CuponesTrasAmortizaciones(const TituloCalendario& titulo,
                                                                 const std::vector<FilaPago>& amort, int filaAmort,
                                                                 const QString& primero) {
  const QDate vencimiento = Fecha(titulo.vencimiento);
  const NumeroDecimal tasa = titulo.tasa + (EsBDE() ? kPremioBDE : NumeroDecimal());
  qint64 numero = LeaNumeroInicial(primero).Redondeado(0, Redondeo::Trunque).Texto().toLongLong();
  Amortizado amortizado;
  std::vector<FilaPago> filas;
  QDate fecha = Fecha(fec_int);
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    NumeroDecimal monto;
    const QDate desde = fecha;
    if (PeriodoRegular(desde, vencimiento, PasoMeses() == 0)) {
      fecha = SiguientePeriodo(desde, vencimiento);
      const NumeroDecimal pagado = amortizado.Monto(AmortizadoPrevio, amort, FechaFila(amort, 0), fecha);
      monto = InteresMeses(titulo.valorFacial - pagado, tasa, titulo.per);
    } else {
      dias = DiasPlazo(desde, vencimiento, dias);
      fecha = vencimiento;
      const NumeroDecimal pagado = amortizado.Monto(AmortizadoPrevio, amort, FechaFila(amort, filaAmort), fecha);
      monto = InteresDias(titulo.valorFacial - pagado, tasa, dias, 360);
    }
    filas.push_back(Fila(numero++, monto, fecha, kMascaraAmortizacion, ExisteCupon));
  }
  FechaPeriodo = Texto(fecha);
  return filas;
}

CalendarioPagos::Cupones CalendarioPagos::GenereCupones(const TituloCalendario& titulo,
                                                        const std::vector<FilaPago>& amort, int filaAmort,
                                                        const QString& primero) {
  qint64 numero = LeaNumeroInicial(primero).Redondeado(0, Redondeo::Trunque).Texto().toLongLong();
  MesesAcumulados = 0;
  DiasAcumulados = 0;
  FechaPeriodo = fec_int;
  if (!CalculeTasaCupon(titulo, false)) return {{}, false};
  const QDate vencimiento = Fecha(titulo.vencimiento), inicio = Fecha(fec_int);
  const bool conAmortizaciones = !amort.empty();
  const NumeroDecimal tasaPorcentaje = (TasaCupon + Premio()).Redondeado(4);
  const NumeroDecimal tasaPremio = conAmortizaciones ? (TasaCupon + (EsBDE() ? kPremioBDE : Premio())).Redondeado(4)
                                                     : tasaPorcentaje;
  Amortizado amortizado;
  auto saldo = [&](const QDate& cupon) {
    if (!conAmortizaciones) return titulo.valorFacial;
    return titulo.valorFacial - amortizado.Monto(AmortizadoPrevio, amort, FechaFila(amort, filaAmort), cupon);
  };
  std::vector<FilaPago> filas;
  QDate fecha = inicio;
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    const QDate desde = fecha;
    NumeroDecimal monto;
    if (perio <= 12) {
      MesesAcumulados += PasoMeses();
      if (PeriodoRegular(desde, vencimiento, false)) {
        FechaPeriodo = Texto(inicio.addMonths(MesesAcumulados));
        AjusteDiaVencimiento();
        fecha = Fecha(FechaPeriodo);
        monto = InteresMeses(saldo(fecha), tasaPremio, titulo.per);
      } else {
        dias = DiasPlazo(desde, vencimiento, dias);
        fecha = vencimiento;
        monto = InteresDias(saldo(fecha), tasaPremio, dias, 360);
      }
    } else {
      DiasAcumulados += perio;
      if (PeriodoRegular(desde, vencimiento, true)) {
        monto = InteresDias(titulo.valorFacial, tasaPorcentaje, perio, 365);
        fecha = inicio.addDays(DiasAcumulados);
      } else {
        dias = DiasPlazo(desde, vencimiento, dias);
        monto = InteresDias(titulo.valorFacial, tasaPorcentaje, dias, 365);
        fecha = vencimiento;
      }
    }
    if (!(fecha > desde)) break;  // a date that no longer moves would never reach the maturity
    FechaPeriodo = Texto(fecha);
    filas.push_back(Fila(numero++, monto, fecha, kMascaraCupon, ExisteCupon));
  }
  return {std::move(filas), true};
}

CalendarioPagos::Cupones CalendarioPagos::CuponesConsecutivos(const TituloCalendario& titulo, qint64 primero,
                                                              bool conPremio) {
  FechaPeriodo = fec_int;
  if (!CalculeTasaCupon(titulo, conPremio)) return {{}, false};
  const QDate vencimiento = Fecha(titulo.vencimiento);
  std::vector<FilaPago> filas;
  QDate fecha = Fecha(fec_int);
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    const QDate desde = fecha;
    const bool porDias = perio > 12;
    NumeroDecimal monto;
    QDate proxima = vencimiento;
    if (PeriodoRegular(desde, vencimiento, porDias)) {
      monto = porDias ? InteresDias(titulo.valorFacial, TasaCupon, perio, 365)
                      : InteresMeses(titulo.valorFacial, TasaCupon, titulo.per);
      proxima = porDias ? desde.addDays(perio) : desde.addMonths(PasoMeses());
    } else {
      dias = DiasPlazo(desde, vencimiento, dias);
      monto = InteresDias(titulo.valorFacial, TasaCupon, dias, porDias ? 365 : 360);
    }
    FechaPeriodo = Texto(proxima);
    AjusteDiaVencimiento();
    fecha = Fecha(FechaPeriodo);
    if (!(fecha > desde)) break;
    filas.push_back(Fila(primero++, monto, fecha, kMascaraCupon, ExisteCupon));
  }
  return {std::move(filas), true};
}

CalendarioPagos::CuponUnico CalendarioPagos::CalculeCuponUnico(const TituloCalendario& titulo, int fila,
                                                               const QString& fechaAnterior,
                                                               const QString& montoActual) {
  const QDate inicio = Fecha(fec_int), vencimiento = Fecha(titulo.vencimiento);
  MesesAcumulados = 0;
  const QDate anterior = Fecha(fechaAnterior);
  FechaPeriodo = fila > 0 && anterior.isValid() ? Texto(anterior.addMonths(PasoMeses())) : fec_int;
  if (!CalculeTasaCupon(titulo, false)) return {std::nullopt, false};
  if (!LeaNumeroInicial(montoActual).EsCero()) return {};
  NumeroDecimal monto;
  QDate fecha;
  if (perio <= 12) {
    MesesAcumulados = (fila + 1) * PasoMeses();
    monto = InteresMeses(titulo.valorFacial, (TasaCupon + Premio()).Redondeado(4), titulo.per);
    fecha = inicio.addMonths(MesesAcumulados);
  } else {
    DiasAcumulados += perio;
    const QDate desde = Fecha(FechaPeriodo);
    if (PeriodoRegular(desde, vencimiento, true)) {
      monto = InteresDias(titulo.valorFacial, TasaCupon, perio, 365);
      fecha = inicio.addDays(DiasAcumulados);
    } else {
      monto = InteresDias(titulo.valorFacial, TasaCupon, DiasPlazo(desde, vencimiento, 0), 365);
      fecha = vencimiento;
    }
  }
  return {FilaPago{{}, ModUtil::FormateeConMascara(monto, kMascaraCupon), Texto(fecha), {}}, true};
}
