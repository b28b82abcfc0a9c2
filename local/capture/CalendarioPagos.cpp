/*
 * Works out the payment schedules of a title: the rows of its amortisations and of its coupons,
 * each with number, amount, due date and existence mark. The generators walk from fec_int to the
 * maturity, pricing regular periods by formula and a shorter last one by the days the server
 * counts. They share state in the object: GenereAmortizaciones leaves in AmortizadoPrevio what was
 * paid before interest starts, and the coupon generators that take amortisation rows subtract it,
 * so the amortisations must be generated first. CalculeTasaCupon sets the rate that GenereCupones,
 * CuponesConsecutivos and CalculeCuponUnico price with, and when it cannot, they answer without
 * rows.
 */
#include "local/capture/CalendarioPagos.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

using ModUtil::LeaNumeroInicial;
using ModUtil::NumeroDecimal;
using ModUtil::Redondeo;

namespace calendario_pagos_cpp {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");
const QString kMascaraAmortizacion = QStringLiteral("#########0.00");
const QString kMascaraCupon = QStringLiteral("#########.00");
// Percentage points added to the rate of a BDE instrument. In GenereCupones it takes the place of
// the typed premium, and only when there are amortisations.
const NumeroDecimal kPremioBDE = LeaNumeroInicial(QStringLiteral("0.8125"));

// A quotient carried far enough that rounding it to cents afterwards is exact: cutting it
// never crosses a half cent that the true value does not reach.
NumeroDecimal Cociente(const NumeroDecimal& numerador, const NumeroDecimal& denominador) {
  constexpr int kDecimales = 10;
  // The divisors of the schedules are small whole numbers (days or periods of a year times
  // 100): a division digit by digit with a machine remainder is exact and much quicker.
  if (!denominador.fraccion.isEmpty() || denominador.negativo || denominador.EsCero() || denominador.enteros.size() > 12)
    return numerador.Divida(denominador, kDecimales, Redondeo::Trunque).value_or(NumeroDecimal());
  const qint64 divisor = denominador.enteros.toLongLong();
  const int escala = std::max<int>(kDecimales, static_cast<int>(numerador.fraccion.size()));
  // The decimals are padded and the point forgotten until the end. For 100 / 8 the digits are
  // "100" and ten zeros, the quotient digits come out as "0125000000000", and putting the point
  // back ten places from the right gives 12.5.
  const QString digitos = numerador.enteros + numerador.fraccion.leftJustified(escala, QLatin1Char('0'));
  QString cociente;
  cociente.reserve(digitos.size());
  qint64 resto = 0;
  for (QChar c : digitos) {
    resto = resto * 10 + (c.unicode() - '0');
    // Always a single digit: resto was below the divisor before this step, so resto * 10 + 9 is
    // below ten times the divisor.
    cociente += QLatin1Char(static_cast<char>('0' + resto / divisor));
    resto %= divisor;
  }
  const qsizetype enteros = cociente.size() - escala;
  return NumeroDecimal::Desde(numerador.negativo, cociente.left(enteros), cociente.mid(enteros, kDecimales));
}

// Interest written through a mask: balance × rate × multiplier / divisor. A schedule pays the
// same on the same balance period after period, so the last amount is kept and not divided again.
class Intereses {
 public:
  explicit Intereses(QString mascara) : mascara_(std::move(mascara)) {}
  // A month-based period: balance × rate / 100 × (12 / per) × 30 / 360.
  const QString& Meses(const NumeroDecimal& saldo, const NumeroDecimal& tasa, const NumeroDecimal& per) {
    // Month periods are kept under a year of 0 days and day periods under 360 or 365, so an amount
    // of one kind is never reused for the other even if the remaining numbers agree.
    if (Guardado(saldo, tasa, per, 0)) return texto_;
    // The same formula with its constants gathered, so that there is one division and no
    // intermediate rounding. A balance of 1,000,000 at 12 with per 2 gives 4,320,000,000 / 72,000
    // = 60,000.
    return Escriba(saldo * tasa * 360, per * 36000);
  }
  // A number of days on a year of `anio` days.
  const QString& Dias(const NumeroDecimal& saldo, const NumeroDecimal& tasa, int dias, int anio) {
    if (Guardado(saldo, tasa, NumeroDecimal(dias), anio)) return texto_;
    // For 1,000,000 at 12 over 90 days this is 30,000.00 on a year of 360 and 29,589.04 on one of
    // 365.
    return Escriba(saldo * tasa * dias, NumeroDecimal(anio) * 100);
  }

 private:
  // Whether the last amount was for the same period and balance; else these become the key.
  bool Guardado(const NumeroDecimal& saldo, const NumeroDecimal& tasa, const NumeroDecimal& periodo, int anio) {
    // On a miss the new key is stored before its amount exists, so Escriba has to follow at once;
    // otherwise the next equal period would get the text of the previous one.
    if (valido_ && anio == anio_ && saldo == saldo_ && tasa == tasa_ && periodo == periodo_) return true;
    valido_ = true;
    saldo_ = saldo, tasa_ = tasa, periodo_ = periodo, anio_ = anio;
    return false;
  }
  const QString& Escriba(const NumeroDecimal& numerador, const NumeroDecimal& divisor) {
    texto_ = ModUtil::FormateeConMascara(Cociente(numerador, divisor), mascara_);
    return texto_;
  }
  QString mascara_, texto_;
  bool valido_ = false;
  int anio_ = 0;
  NumeroDecimal saldo_, tasa_, periodo_;
};

// "dd/mm/yyyy" of ASCII digits; an invalid date for any other text or a day that does not exist.
QDate FechaDeDigitos(const QString& t) {
  if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/')) return {};
  int partes[3] = {0, 0, 0};
  const int desde[3] = {0, 3, 6}, largo[3] = {2, 2, 4};
  for (int p = 0; p < 3; ++p)
    for (int i = desde[p]; i < desde[p] + largo[p]; ++i) {
      const char16_t c = t[i].unicode();
      if (c < u'0' || c > u'9') return {};
      partes[p] = partes[p] * 10 + (c - u'0');
    }
  // QDate has no year 0. A day that does not exist, such as 31/02, is left to the QDate
  // constructor, which answers an invalid date.
  if (partes[2] < 1) return {};
  return QDate(partes[2], partes[1], partes[0]);
}

// A row's number in twelve digits, zeros ahead; written by hand, as the dates are.
QString Numero12(qint64 numero) {
  constexpr qint64 kTope = 1'000'000'000'000;
  // A negative number or one of more than twelve digits does not fit the fixed array. Padding
  // never cuts, so a longer number comes out whole and wider than twelve.
  if (numero < 0 || numero >= kTope) return QString::number(numero).rightJustified(12, QLatin1Char('0'));
  QChar c[12];
  for (int i = 11; i >= 0; --i, numero /= 10) c[i] = QLatin1Char(static_cast<char>('0' + numero % 10));
  return QString(c, 12);
}

// Drops the decimals, 7.9 giving 7, and answers 0 for a number outside the range of an int.
int Entero(const NumeroDecimal& n) { return n.Redondeado(0, Redondeo::Trunque).Texto().toInt(); }

QDate FechaFila(const std::vector<FilaPago>& filas, int fila) {
  // A row outside the list gives an invalid date, which Amortizado::Saldo takes as having no
  // reference date.
  if (fila < 0 || fila >= static_cast<int>(filas.size())) return {};
  return CalendarioPagos::Fecha(filas[static_cast<std::size_t>(fila)].fecha);
}

}  // namespace calendario_pagos_cpp

// What was amortised before a coupon: the amortisations paid before the interest period plus,
// once the coupons reach the reference amortisation date, the rows after the first one.
// The balance a coupon is paid on: the face less the amortisations paid before the interest
// period and, once the coupons reach the reference amortisation date, the rows after the first
// one up to the count of such coupons. The balances are worked out once.
struct CalendarioPagos::Amortizado {
  // The loop starts at the second row. With a face of 1000, nothing paid before and rows of 100,
  // 200 and 300, the balances are 1000, 800 and 500. There is always at least one, even without
  // rows.
  Amortizado(const std::vector<FilaPago>& amort, const NumeroDecimal& previo, const NumeroDecimal& facial) {
    NumeroDecimal pagado = previo;
    saldos.push_back(facial - pagado);
    for (std::size_t i = 1; i < amort.size(); ++i) {
      pagado += LeaNumeroInicial(amort[i].monto);
      saldos.push_back(facial - pagado);
    }
  }
  // Each call on or after the reference date moves one balance forward, so it must be called once
  // per coupon and in date order. The first such coupon still gets the opening balance, and once
  // the balances run out the last one is repeated.
  const NumeroDecimal& Saldo(const QDate& referencia, const QDate& cupon) {
    if (referencia.isValid() && cupon < referencia) return saldos.front();
    ++contador;
    return saldos[std::min(static_cast<std::size_t>(contador - 1), saldos.size() - 1)];
  }
  int contador = 0;
  std::vector<NumeroDecimal> saldos;
};

TituloCalendario TituloCalendario::DeCeldas(const QString& valorFacial, const QString& vencimiento,
                                            const QString& tasa, const QString& per, const QString& indExe) {
  return {LeaNumeroInicial(valorFacial), vencimiento.trimmed(), LeaNumeroInicial(tasa), LeaNumeroInicial(per),
          indExe};
}

// Percentages of the amortised base, one per period. The sixty add up to exactly 100.00, so a full
// run leaves no balance and passes the check at the end of GenereAmortizaciones; a change in one
// entry must be made up in another. Built once, on first use.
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

// Takes the object back to a title with nothing paid or accumulated. Without it the
// AmortizadoPrevio of one title would lower the coupon balances of the next, if that one generates
// no amortisations of its own.
void CalendarioPagos::ReinicieTitulo() {
  AmortizadoPrevio = NumeroDecimal();
  MesesAcumulados = 0;
  DiasAcumulados = 0;
  FechaPeriodo = fec_int;
}

QDate CalendarioPagos::Fecha(const QString& ddmmyyyy) {
  const QString texto = ddmmyyyy.trimmed();
  // The common shape read by hand, a valid day only; anything else as the format parses it.
  if (const QDate rapida = calendario_pagos_cpp::FechaDeDigitos(texto); rapida.isValid()) return rapida;
  return QDate::fromString(texto, calendario_pagos_cpp::kFormatoFecha);
}
QString CalendarioPagos::Texto(const QDate& fecha) {
  if (!fecha.isValid()) return {};
  // Written by hand: a schedule writes hundreds of dates and the format is fixed.
  QChar c[10];
  // Writes two digits at a position. The year goes in two halves, 2025 as 20 and 25.
  const auto dos = [&c](int en, int valor) {
    c[en] = QLatin1Char(static_cast<char>('0' + valor / 10 % 10));
    c[en + 1] = QLatin1Char(static_cast<char>('0' + valor % 10));
  };
  dos(0, fecha.day());
  dos(3, fecha.month());
  dos(6, fecha.year() / 100);
  dos(8, fecha.year() % 100);
  c[2] = c[5] = QLatin1Char('/');
  return QString(c, 10);
}

int CalendarioPagos::PasoMeses() const {
  if (perio <= 0) return 0;
  // The half goes to the even number: perio 4 gives 3 months, 8 gives 1.5 and so 2, and 24 gives
  // 0.5 and so 0. The result 0 makes SiguientePeriodo count in days.
  return calendario_pagos_cpp::Entero(*NumeroDecimal(12).Divida(perio, 0, Redondeo::MitadAlPar));
}

QDate CalendarioPagos::SiguientePeriodo(const QDate& desde, const QDate& vencimiento) const {
  const int paso = PasoMeses();
  const bool porDias = paso == 0;  // a step of no months would never move: the period is in days
  // When what is left is no more than a regular period, the next date is the maturity itself.
  // Asked from the maturity it answers the maturity again, so callers have to notice that the date
  // did not move.
  if (!PeriodoRegular(desde, vencimiento, porDias)) return vencimiento;
  return porDias ? desde.addDays(perio) : desde.addMonths(paso);
}

// Whether more than one full period remains before the maturity. By months a period counts as 360
// / perio days: with perio 4, 91 days left are regular (364 > 360) and 90 are not (360). Exactly
// one period left therefore counts as the last one, priced by its days.
bool CalendarioPagos::PeriodoRegular(const QDate& desde, const QDate& vencimiento, bool porDias) const {
  const qint64 dias = desde.daysTo(vencimiento);
  return porDias ? dias > perio : dias * perio > 360;
}

// The server does the counting. `anterior` is the answer when either date is invalid or no row
// comes back; if several rows come, the last one counts.
int CalendarioPagos::DiasPlazo(const QDate& desde, const QDate& hasta, int anterior) {
  if (!desde.isValid() || !hasta.isValid()) return anterior;
  ModUtil::EjecuteSql(QStringLiteral("exec estandar..sp_ME_calcula_dias_plazo ") +
                      ModUtil::EncierreEnComillas(desde.toString(QStringLiteral("yyyyMMdd"))) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(hasta.toString(QStringLiteral("yyyyMMdd"))));
  int dias = anterior;
  while (Funciones_Varias::HayFila()) dias = calendario_pagos_cpp::Entero(LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(1)));
  return dias;
}

int CalendarioPagos::DiaVencimiento() const { return calendario_pagos_cpp::Entero(LeaNumeroInicial(FEC_VEN.left(2))); }

// The maturity's day when it is past the 27th, kept inside the month.
int CalendarioPagos::DiaAjustado(int dia, int mes, int anio, int diaVencimiento) {
  // Adding months can leave a date on a shorter month's day, and this brings it back to the
  // maturity's. With a maturity on the 31st, a date in May goes to 31, one in June to 30 and one
  // in February to 28, or 29 in a leap year. A maturity day up to 27 exists in every month and
  // changes nothing.
  if (diaVencimiento <= 27 || diaVencimiento == dia) return dia;
  if (mes == 2) return anio % 4 == 0 ? 29 : 28;
  if (diaVencimiento > 30 && (mes == 4 || mes == 6 || mes == 9 || mes == 11)) return 30;
  return diaVencimiento;
}

QDate CalendarioPagos::Ajustada(const QDate& fecha, int diaVencimiento) {
  if (diaVencimiento <= 27) return fecha;  // every month has the day
  return QDate(fecha.year(), fecha.month(), DiaAjustado(fecha.day(), fecha.month(), fecha.year(), diaVencimiento));
}

// The same adjustment on the text of FechaPeriodo, replacing only its first two characters:
// "30/05/2025" becomes "31/05/2025" when the maturity falls on the 31st.
void CalendarioPagos::AjusteDiaVencimiento() {
  const int dia = DiaAjustado(FechaPeriodo.left(2).toInt(), FechaPeriodo.mid(3, 2).toInt(), FechaPeriodo.mid(6, 4).toInt(),
                              DiaVencimiento());
  FechaPeriodo = QStringLiteral("%1").arg(dia, 2, 10, QLatin1Char('0')) + FechaPeriodo.mid(2);
}

// Leaves the rate in TasaCupon as well as returning it. A premium asked for here is added before
// the tax adjustment and so is raised with the rate; GenereCupones asks for none and adds its
// premium afterwards, unadjusted. When it fails, TasaCupon keeps its earlier value.
std::optional<NumeroDecimal> CalendarioPagos::CalculeTasaCupon(const TituloCalendario& titulo, bool conPremio) {
  NumeroDecimal tasa = titulo.tasa.Redondeado(4);
  if (conPremio) tasa += LeaNumeroInicial(Porcentaje).Redondeado(4);
  if (titulo.indExe.trimmed() == QLatin1String("S")) {
    // Raises the rate so that the net after tax is the one typed: 9 with a tax of 8 gives 900 / 92
    // = 9.7826. A tax of zero is taken as not loaded, not as a rate of zero, and stops the
    // calculation.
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

FilaPago CalendarioPagos::Fila(qint64 numero, const QString& monto, const QDate& fecha, const QString& existe) {
  return {calendario_pagos_cpp::Numero12(numero), monto, Texto(fecha), existe};
}

CalendarioPagos::Amortizaciones CalendarioPagos::GenereAmortizaciones(const TituloCalendario& titulo,
                                                                      const QString& primero, const QString& fecha,
                                                                      const QString& monto) {
  const bool bde = EsBDE();
  const QDate vencimiento = Fecha(titulo.vencimiento), inicio = Fecha(fec_int);
  // For a BDE instrument only 80% of the face is amortised; the other 20% takes no part in the
  // instalments or in the final check.
  NumeroDecimal saldo = bde ? titulo.valorFacial - titulo.valorFacial * LeaNumeroInicial(QStringLiteral("0.2"))
                            : titulo.valorFacial;
  const NumeroDecimal base = saldo;
  const NumeroDecimal cuotaFija = ModUtil::LeaNumero(monto).value_or(NumeroDecimal()).Redondeado(2);
  AmortizadoPrevio = NumeroDecimal();
  std::size_t indice = 0;  // of the table, from 0
  qint64 numero = LeaNumeroInicial(primero).Redondeado(0, Redondeo::Trunque).Texto().toLongLong();
  FechaAmortizacion = fec_pri = fecha;
  QDate actual = Fecha(fecha);
  // Each call for a BDE instrument moves to the next entry of the table, so it is called exactly
  // once per period, including those already paid. On a face of 1,000,000 the base is 800,000 and
  // the first instalment, 0.18%, is 1,440. Other instruments repeat the typed amount.
  auto cuota = [&] {
    if (!bde) return cuotaFija;
    return (TablaAmortizacion()[std::min<std::size_t>(indice++, 59)] * base).PorPotenciaDeDiez(-2);
  };
  auto siguiente = [&](const QDate& d) { return SiguientePeriodo(d, vencimiento); };

  // Amortisations due on or before the start of interest were paid already: not listed.
  while (actual.isValid() && inicio.isValid() && actual <= inicio) {
    const NumeroDecimal c = cuota();
    // Kept for the coupons: Amortizado starts from the face less this sum.
    AmortizadoPrevio += c;
    saldo -= c;
    const QDate proxima = siguiente(actual);
    // At the maturity the next date is the maturity again; if interest starts on or after it, the
    // loop would otherwise never end.
    if (proxima <= actual) break;
    actual = proxima;
    if (indice >= 60) break;
    // A paid instalment uses up its number: with a first number of 1 and two already paid, the
    // first row listed is 3.
    ++numero;
  }

  std::vector<FilaPago> filas;
  for (bool primera = true; actual.isValid() && actual < vencimiento && indice < 60; primera = false) {
    // The first row keeps the date it arrives with and the others advance before they are written.
    // The condition looks at the date of the previous row, so the last row lands on the maturity
    // and the loop ends after it.
    if (!primera) actual = siguiente(actual);
    const NumeroDecimal c = cuota();
    saldo -= c;
    filas.push_back(Fila(numero++, ModUtil::FormateeConMascara(c, calendario_pagos_cpp::kMascaraAmortizacion), actual, {}));
  }
  // A first payment that falls exactly on the maturity never enters the loop above, and becomes
  // the only row.
  if (filas.empty() && actual.isValid() && actual == vencimiento && indice < 60) {
    const NumeroDecimal c = cuota();
    saldo -= c;
    filas.push_back(Fila(numero++, ModUtil::FormateeConMascara(c, calendario_pagos_cpp::kMascaraAmortizacion), actual, {}));
  }
  FechaAmortizacion = Texto(actual);

  // Only whole units count, in either direction: a difference of 0.99 from rounding passes and one
  // of 1.00 is refused. After a refusal no rows are returned, but AmortizadoPrevio, fec_pri and
  // FechaAmortizacion keep what was worked out.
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

// Unlike GenereCupones, it prices with the title's rate as given, without the tax adjustment or
// the typed premium, and leaves TasaCupon untouched. Dates advance from the previous coupon and
// are not brought back to the maturity's day.
std::vector<FilaPago> CalendarioPagos::CuponesTrasAmortizaciones(const TituloCalendario& titulo,
                                                                 const std::vector<FilaPago>& amort, int filaAmort,
                                                                 const QString& primero) {
  const QDate vencimiento = Fecha(titulo.vencimiento);
  const NumeroDecimal tasa = titulo.tasa + (EsBDE() ? calendario_pagos_cpp::kPremioBDE : NumeroDecimal());
  qint64 numero = LeaNumeroInicial(primero).Redondeado(0, Redondeo::Trunque).Texto().toLongLong();
  Amortizado amortizado(amort, AmortizadoPrevio, titulo.valorFacial);
  const QDate primeraAmortizacion = calendario_pagos_cpp::FechaFila(amort, 0), amortizacionActual = calendario_pagos_cpp::FechaFila(amort, filaAmort);
  std::vector<FilaPago> filas;
  calendario_pagos_cpp::Intereses intereses(calendario_pagos_cpp::kMascaraAmortizacion);
  QDate fecha = Fecha(fec_int);
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    QString monto;
    const QDate desde = fecha;
    // The regular coupons compare with the date of the first amortisation, the short last one with
    // that of the row filaAmort. Both draw on the same counter in amortizado, so the balance
    // continues from where the regular ones left it.
    if (PeriodoRegular(desde, vencimiento, PasoMeses() == 0)) {
      fecha = SiguientePeriodo(desde, vencimiento);
      monto = intereses.Meses(amortizado.Saldo(primeraAmortizacion, fecha), tasa, titulo.per);
    } else {
      dias = DiasPlazo(desde, vencimiento, dias);
      fecha = vencimiento;
      monto = intereses.Dias(amortizado.Saldo(amortizacionActual, fecha), tasa, dias, 360);
    }
    filas.push_back(Fila(numero++, monto, fecha, ExisteCupon));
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
  const int diaVencimiento = DiaVencimiento();
  const bool conAmortizaciones = !amort.empty();
  // Two rates: tasaPorcentaje prices the periods in days, tasaPremio those in months. They differ
  // only for a BDE instrument with amortisations, where the fixed premium replaces the typed one.
  const NumeroDecimal tasaPorcentaje = (TasaCupon + Premio()).Redondeado(4);
  const NumeroDecimal tasaPremio = conAmortizaciones ? (TasaCupon + (EsBDE() ? calendario_pagos_cpp::kPremioBDE : Premio())).Redondeado(4)
                                                     : tasaPorcentaje;
  Amortizado amortizado(amort, AmortizadoPrevio, titulo.valorFacial);
  const QDate amortizacionActual = calendario_pagos_cpp::FechaFila(amort, filaAmort);
  // Without amortisation rows the balance is the whole face and AmortizadoPrevio is not looked at.
  // With them, each call may advance the counter, so it is asked once per coupon.
  auto saldo = [&](const QDate& cupon) {
    if (!conAmortizaciones) return titulo.valorFacial;
    return amortizado.Saldo(amortizacionActual, cupon);
  };
  const int paso = PasoMeses();
  std::vector<FilaPago> filas;
  // No month has fewer than 28 days, so this leaves room enough for the regular coupons and the
  // last one; it affects memory only, not the result.
  if (paso > 0 && inicio.isValid() && inicio < vencimiento) filas.reserve(inicio.daysTo(vencimiento) / 28 / paso + 2);
  calendario_pagos_cpp::Intereses intereses(calendario_pagos_cpp::kMascaraCupon);
  QDate fecha = inicio;
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    const QDate desde = fecha;
    QString monto;
    // Up to 12, perio is the number of payments in a year; above that, the number of days between
    // payments. The day branch charges interest on the whole face and on a year of 365.
    if (perio <= 12) {
      MesesAcumulados += paso;
      if (PeriodoRegular(desde, vencimiento, false)) {
        // Counted from the start and not from the previous coupon, so a short month does not shift
        // the later ones: from 31/01, one month gives 28/02 and two give 31/03. The date has to be
        // set before the amount, because the balance depends on it.
        fecha = Ajustada(inicio.addMonths(MesesAcumulados), diaVencimiento);
        monto = intereses.Meses(saldo(fecha), tasaPremio, titulo.per);
      } else {
        dias = DiasPlazo(desde, vencimiento, dias);
        fecha = vencimiento;
        monto = intereses.Dias(saldo(fecha), tasaPremio, dias, 360);
      }
    } else {
      DiasAcumulados += perio;
      if (PeriodoRegular(desde, vencimiento, true)) {
        monto = intereses.Dias(titulo.valorFacial, tasaPorcentaje, perio, 365);
        fecha = inicio.addDays(DiasAcumulados);
      } else {
        dias = DiasPlazo(desde, vencimiento, dias);
        monto = intereses.Dias(titulo.valorFacial, tasaPorcentaje, dias, 365);
        fecha = vencimiento;
      }
    }
    if (!(fecha > desde)) break;  // a date that no longer moves would never reach the maturity
    filas.push_back(Fila(numero++, monto, fecha, ExisteCupon));
    FechaPeriodo = filas.back().fecha;
  }
  return {std::move(filas), true};
}

// A schedule on the whole face, with no amortisations. The premium, when asked for, is already
// inside TasaCupon, so it is not added again to the amounts.
CalendarioPagos::Cupones CalendarioPagos::CuponesConsecutivos(const TituloCalendario& titulo, qint64 primero,
                                                              bool conPremio) {
  FechaPeriodo = fec_int;
  if (!CalculeTasaCupon(titulo, conPremio)) return {{}, false};
  const QDate vencimiento = Fecha(titulo.vencimiento);
  const int diaVencimiento = DiaVencimiento();
  std::vector<FilaPago> filas;
  calendario_pagos_cpp::Intereses intereses(calendario_pagos_cpp::kMascaraCupon);
  QDate fecha = Fecha(fec_int);
  int dias = 0;
  while (fecha.isValid() && fecha < vencimiento) {
    const QDate desde = fecha;
    const bool porDias = perio > 12;
    QString monto;
    QDate proxima = vencimiento;
    if (PeriodoRegular(desde, vencimiento, porDias)) {
      monto = porDias ? intereses.Dias(titulo.valorFacial, TasaCupon, perio, 365)
                      : intereses.Meses(titulo.valorFacial, TasaCupon, titulo.per);
      proxima = porDias ? desde.addDays(perio) : desde.addMonths(PasoMeses());
    } else {
      dias = DiasPlazo(desde, vencimiento, dias);
      // A short last period keeps the year of its schedule: 365 days when the periods are in days,
      // 360 when they are in months.
      monto = intereses.Dias(titulo.valorFacial, TasaCupon, dias, porDias ? 365 : 360);
    }
    // Here the months are added to the previous coupon, so it is this adjustment that undoes a
    // short month: with a maturity on the 31st, 28/02 plus one month is 28/03 and becomes 31/03.
    fecha = Ajustada(proxima, diaVencimiento);
    if (!(fecha > desde)) break;
    filas.push_back(Fila(primero++, monto, fecha, ExisteCupon));
    FechaPeriodo = filas.back().fecha;
  }
  return {std::move(filas), true};
}

// Works out the coupon of one row of the grid, without walking the ones before it. FechaPeriodo
// and TasaCupon are updated even when the row already has an amount and no coupon is calculated.
CalendarioPagos::CuponUnico CalendarioPagos::CalculeCuponUnico(const TituloCalendario& titulo, int fila,
                                                               const QString& fechaAnterior,
                                                               const QString& montoActual) {
  const QDate inicio = Fecha(fec_int), vencimiento = Fecha(titulo.vencimiento);
  MesesAcumulados = 0;
  const QDate anterior = Fecha(fechaAnterior);
  FechaPeriodo = fila > 0 && anterior.isValid() ? Texto(anterior.addMonths(PasoMeses())) : fec_int;
  if (!CalculeTasaCupon(titulo, false)) return {std::nullopt, false};
  // An amount already in the row is respected: it answers without a new coupon.
  if (!LeaNumeroInicial(montoActual).EsCero()) return {};
  calendario_pagos_cpp::Intereses intereses(calendario_pagos_cpp::kMascaraCupon);
  QString monto;
  QDate fecha;
  if (perio <= 12) {
    // Rows count from 0, so the third row of a quarterly title has fila 2 and falls (2 + 1) * 3 =
    // 9 months after the start.
    MesesAcumulados = (fila + 1) * PasoMeses();
    monto = intereses.Meses(titulo.valorFacial, (TasaCupon + Premio()).Redondeado(4), titulo.per);
    fecha = inicio.addMonths(MesesAcumulados);
  } else {
    // Not cleared on entry, unlike MesesAcumulados: each call that gets here moves the date one
    // more period from the start, until ReinicieTitulo or GenereCupones sets it back to zero.
    DiasAcumulados += perio;
    const QDate desde = Fecha(FechaPeriodo);
    if (PeriodoRegular(desde, vencimiento, true)) {
      monto = intereses.Dias(titulo.valorFacial, TasaCupon, perio, 365);
      fecha = inicio.addDays(DiasAcumulados);
    } else {
      monto = intereses.Dias(titulo.valorFacial, TasaCupon, DiasPlazo(desde, vencimiento, 0), 365);
      fecha = vencimiento;
    }
  }
  // The number and the existence mark are returned empty; only the amount and the date are worked
  // out here.
  return {FilaPago{{}, monto, Texto(fecha), {}}, true};
}
