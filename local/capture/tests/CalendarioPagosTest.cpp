// The payment schedules on the scripted connection: the only statement they send is the day
// count of a last period, answered here; every amount is compared as the grid shows it.
#include <gtest/gtest.h>

#include "foundation/ModUtil_Formatos.h"
#include "local/capture/CalendarioPagos.h"
#include "local/capture/FechaDigitada.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace calendario_pagos_test_cpp {

using ModUtil::LeaNumeroInicial;
using ModUtil::NumeroDecimal;

// The text opens with a space and ends with two; the amortisation tests append the formatted
// difference straight after it, so a changed blank breaks the comparison.
const QString kSumatoria = QStringLiteral(
    " La Sumatoria de las Amortizaciones no iguala el Valor Facial del Título, la diferencia es de:  ");
const QString kSinImpuesto = QStringLiteral("No se tiene el impuesto para calcular la tasa neta");

// The exact statement expected for a day count, with dates as yyyyMMdd: DiasPlazo("20251231",
// "20260115") asks for the days from 31/12/2025 to 15/01/2026. Lotes() is compared with it
// character by character.
std::string DiasPlazo(const char* desde, const char* hasta) {
  return std::string("exec estandar..sp_ME_calcula_dias_plazo '") + desde + "','" + hasta + "'";
}

// A row number as the schedules write it, left-padded with zeros to twelve digits: Doce(7) gives
// "000000000007".
QString Doce(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// A security built from cell texts. The defaults, face 1000.00 at 6 % twice a year, give a coupon
// of 1000 × 6 % / 2 = 30.00, the amount that recurs in the tests below.
TituloCalendario Titulo(const char* vencimiento, const char* tasa = "6", const char* per = "2",
                        const char* indExe = "N", const char* facial = "1000.00") {
  return TituloCalendario::DeCeldas(facial, vencimiento, tasa, per, indExe);
}

// Adds to the scripted environment a ready-made operation, the queued answer to a day count, and
// readers that hand out only the boxes and statements that are new since they were last called.
class Calendario : public pruebas::EntornoFundacion {
 protected:
  CalendarioPagos Operacion(const char* fecInt, int perio, const char* fecVen, const char* instrumento = "BONOS") {
    CalendarioPagos c;
    c.fec_int = fecInt;
    c.perio = perio;
    c.FEC_VEN = fecVen;
    c.instrumento = instrumento;
    // The tax is a percentage. It only matters to a security whose indExe is "S", whose rate is
    // divided by 1 - 0.08.
    c.TasaImpuesto = NumeroDecimal(8);
    return c;
  }
  // Queues one row with the single column dias. It must run before the call that counts a last
  // period, because the scripted connection answers from what was queued.
  void DiasRespondidos(int dias) { conexion_->EncoleFilas({"dias"}, {{std::to_string(dias)}}); }
  // Boxes and statements since the last call.
  std::vector<QString> Cajas() {
    // Reading moves the mark forward, so a second call in a row returns nothing. That lets a loop
    // check each case's boxes on their own, while mensajes_.Cajas() still holds the whole list.
    std::vector<QString> t;
    for (std::size_t i = cajasVistas_; i < mensajes_.Cajas().size(); ++i) t.push_back(mensajes_.Cajas()[i].texto);
    cajasVistas_ = mensajes_.Cajas().size();
    return t;
  }
  std::vector<std::string> Lotes() {
    const auto& l = conexion_->Lotes();
    // Copies from the mark to the end; the cast turns the unsigned mark into the signed offset
    // that iterator arithmetic takes.
    std::vector<std::string> r(l.begin() + static_cast<long>(lotesVistos_), l.end());
    lotesVistos_ = l.size();
    return r;
  }
  // Both marks start at zero for each test, since the framework builds a new fixture object for
  // each one.
  std::size_t cajasVistas_ = 0, lotesVistos_ = 0;
};

// Pulls one field out of the rows through a pointer to member, so that a test can compare a single
// column and leave the others aside.
std::vector<QString> Columna(const std::vector<FilaPago>& filas, QString FilaPago::*campo) {
  std::vector<QString> r;
  for (const auto& f : filas) r.push_back(f.*campo);
  return r;
}

// The percentages must add up to exactly 100, or a complete BDE schedule would not close against
// the amortised part of the face. The sum of the first twenty and the last entry are pinned too,
// because a total alone would not notice two entries changing places.
TEST(TablaAmortizacion, SusSesentaPorcentajesSumanCien) {
  NumeroDecimal total, primeros;
  for (std::size_t i = 0; i < 60; ++i) {
    total += CalendarioPagos::TablaAmortizacion()[i];
    if (i < 20) primeros += CalendarioPagos::TablaAmortizacion()[i];
  }
  EXPECT_EQ(total, NumeroDecimal(100));
  EXPECT_EQ(primeros.Texto(), "4.54");
  EXPECT_EQ(CalendarioPagos::TablaAmortizacion()[59].Texto(), "3.69");
}

TEST(FechaDigitada, CompletaAnioYSiglo) {
  // The reference date 14/12/2026 supplies what was not typed: four digits take its year, six take
  // its century, eight stand as they are. Seven digits, letters, an empty text and an impossible
  // day such as 31 February give no date.
  const struct {
    const char* tecleado;
    std::optional<QString> fecha;
  } casos[] = {
      {"1503", QStringLiteral("15/03/2026")},   {"15/03", QStringLiteral("15/03/2026")},
      {"150327", QStringLiteral("15/03/2027")}, {"15/03/27", QStringLiteral("15/03/2027")},
      {"15032030", QStringLiteral("15/03/2030")}, {"1503202", std::nullopt},
      {"3102", std::nullopt},                   {"", std::nullopt},
      {"29022028", QStringLiteral("29/02/2028")}, {"ab032026", std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FechaDigitada::Complete(c.tecleado, QStringLiteral("14/12/2026")), c.fecha) << c.tecleado;
}

// A schedule's dates read as their format reads them, the common shape by hand included.
TEST(ReglasCalendario, FechasComoLasLeeSuFormato) {
  for (const char* texto : {"15/12/2056", " 20/01/2027 ", "29/02/2028", "29/02/2027", "31/04/2026", "00/01/2026",
                            "01/13/2026", "01/01/0000", "1/2/2026", "01-02-2026", "ab/01/2026", "", "15/12/20561"}) {
    const QString t = QString::fromLatin1(texto);
    // Qt's own reading of the trimmed text is the yardstick. For the malformed texts both sides
    // must be the null date, so an impossible day like 29/02/2027 may not slide into March.
    EXPECT_EQ(CalendarioPagos::Fecha(t), QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"))) << texto;
  }
  // The loop only asks for agreement with Qt; this pins one date to its actual year, month and
  // day.
  EXPECT_EQ(CalendarioPagos::Fecha(QStringLiteral("15/12/2056")), QDate(2056, 12, 15));
}

// The period's date is moved in place to the maturity's day, but never past the end of its month:
// with maturity on the 31st, 30/08 becomes 31/08, 30/06 stays, and 28/02/2024 becomes 29/02. A
// maturity on the 27th, or an empty one, leaves the date alone.
TEST(ReglasCalendario, ReglaDelDiaDelMes) {
  const struct {
    const char *vencimiento, *periodo, *ajustada;
  } casos[] = {
      {"27/12/2025", "15/06/2024", "15/06/2024"}, {"31/12/2025", "31/03/2024", "31/03/2024"},
      {"31/12/2025", "30/06/2024", "30/06/2024"}, {"30/11/2027", "29/02/2024", "29/02/2024"},
      {"30/11/2027", "28/02/2025", "28/02/2025"}, {"31/12/2025", "28/02/2024", "29/02/2024"},
      {"31/01/2026", "30/09/2026", "30/09/2026"}, {"31/01/2026", "30/08/2026", "31/08/2026"},
      {"29/01/2026", "28/04/2026", "29/04/2026"}, {"", "28/04/2026", "28/04/2026"},
  };
  for (const auto& c : casos) {
    CalendarioPagos cal;
    cal.FEC_VEN = c.vencimiento;
    cal.FechaPeriodo = c.periodo;
    cal.AjusteDiaVencimiento();
    EXPECT_EQ(cal.FechaPeriodo, c.ajustada) << c.vencimiento << " " << c.periodo;
  }
}

TEST(ReglasCalendario, PasoDeMesesYPeriodoRegular) {
  const struct {
    int perio, paso;
  } pasos[] = {{1, 12}, {2, 6}, {4, 3}, {5, 2}, {7, 2}, {8, 2}, {9, 1}, {12, 1}, {24, 0}, {84, 0}};
  for (const auto& p : pasos) {
    CalendarioPagos c;
    c.perio = p.perio;
    EXPECT_EQ(c.PasoMeses(), p.paso) << p.perio;
  }
  CalendarioPagos c;
  c.perio = 2;
  const QDate d(2025, 6, 30);
  // The limit for a half-yearly period falls between 180 and 181 days, so a period a little
  // shorter than six calendar months still counts as regular.
  EXPECT_TRUE(c.PeriodoRegular(d, d.addDays(181), false));
  EXPECT_FALSE(c.PeriodoRegular(d, d.addDays(180), false));
  c.perio = 84;
  // With the last argument true the 84 is taken as days, and the period must be longer than that:
  // 85 days pass, exactly 84 do not.
  EXPECT_TRUE(c.PeriodoRegular(d, d.addDays(85), true));
  EXPECT_FALSE(c.PeriodoRegular(d, d.addDays(84), true));
}

TEST_F(Calendario, TasaNetaSeSubeConElImpuesto) {
  // With "S" the rate is net and is divided by 1 - tax: 6.9 / 0.92 = 7.5 and 7 / 0.97 = 7.2165.
  // The result keeps four decimals and a tie goes up, so 6.12345 gives 6.1235. Porcentaje is added
  // only when the premium is asked for. A zero tax stops only a net rate, with no value returned.
  const struct {
    const char *tasa, *indExe, *porcentaje;
    int impuesto;
    bool conPremio;
    std::optional<QString> tasaCupon;
  } casos[] = {
      {"6.9", "S", "", 8, false, QStringLiteral("7.5")},
      {"6.9", "S ", "", 8, false, QStringLiteral("7.5")},
      {"6.9", "N", "", 8, false, QStringLiteral("6.9")},
      {"6.12345", "N", "", 8, false, QStringLiteral("6.1235")},
      {"6", "N", "1.5", 8, true, QStringLiteral("7.5")},
      {"6", "N", "1.5", 8, false, QStringLiteral("6")},
      {"7", "S", "", 3, false, QStringLiteral("7.2165")},
      {"6.9", "S", "", 0, false, std::nullopt},
  };
  int sinImpuesto = 0;
  for (const auto& c : casos) {
    CalendarioPagos cal = Operacion("31/12/2023", 2, "31/12/2025");
    cal.TasaImpuesto = NumeroDecimal(c.impuesto);
    cal.Porcentaje = c.porcentaje;
    const auto t = cal.CalculeTasaCupon(Titulo("31/12/2025", c.tasa, "2", c.indExe), c.conPremio);
    EXPECT_EQ(t ? std::optional<QString>(t->Texto()) : std::nullopt, c.tasaCupon) << c.tasa << c.indExe;
    if (!c.tasaCupon) ++sinImpuesto;
  }
  // Only the case without a tax may open a box; the index below relies on this, hence the ASSERT.
  ASSERT_EQ(mensajes_.Cajas().size(), static_cast<std::size_t>(sinImpuesto));
  EXPECT_EQ(mensajes_.Cajas()[0].texto, kSinImpuesto);
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbOKOnly);
  EXPECT_TRUE(mensajes_.Cajas()[0].titulo.isEmpty());
}

// BDE: 0.8 of the face amortised by the table; 60 monthly dates from 15/02/2026.
TEST_F(Calendario, AmortizacionesBDE) {
  // With a face of 1000 each payment is its percentage × 8. The third case starts before the
  // interest does: three dates up to 15/01/2026 are skipped and their 4.4 goes to
  // AmortizadoPrevio. The fourth matures after 48 payments, leaving 310.40 of the 800 unpaid, so
  // no rows come back.
  const struct {
    const char *primera, *fecInt, *vencimiento;
    std::size_t filas;
    qint64 primerNumero;
    const char* ultimaFecha;
    const char* previo;
    std::optional<QString> diferencia;
  } casos[] = {
      {"15/02/2026", "15/01/2026", "15/01/2031", 60, 1, "15/01/2031", "0", std::nullopt},
      {"15/02/2026", "15/01/2026", "15/06/2031", 60, 1, "15/01/2031", "0", std::nullopt},
      {"15/11/2025", "15/01/2026", "15/10/2030", 57, 4, "15/10/2030", "4.4", std::nullopt},
      {"15/02/2026", "15/01/2026", "15/01/2030", 0, 0, "", "0", QStringLiteral("310.40")},
  };
  for (const auto& c : casos) {
    CalendarioPagos cal = Operacion(c.fecInt, 12, c.vencimiento, "BDEIB");
    // The typed amount is empty because a BDE takes its amounts from the table.
    const auto r = cal.GenereAmortizaciones(Titulo(c.vencimiento), "1", c.primera, "");
    ASSERT_EQ(r.filas.size(), c.filas) << c.vencimiento;
    EXPECT_EQ(r.cuadra, !c.diferencia);
    EXPECT_EQ(cal.AmortizadoPrevio.Texto(), c.previo);
    // The first date is kept in the operation even when the schedule is turned down.
    EXPECT_EQ(cal.fec_pri, c.primera);
    if (c.filas == 0) continue;
    // Skipped payments keep their place in the table and in the numbering: with 57 rows the first
    // one is number 4 and uses the fourth percentage.
    const std::size_t saltadas = 60 - c.filas;
    for (std::size_t i = 0; i < r.filas.size(); ++i) {
      const auto& f = r.filas[i];
      EXPECT_EQ(f.numero, Doce(c.primerNumero + static_cast<qint64>(i)));
      EXPECT_EQ(f.monto, ModUtil::FormateeConMascara(CalendarioPagos::TablaAmortizacion()[saltadas + i] * 8,
                                                     QStringLiteral("#########0.00")));
      // The same start serves all the cases that have rows: in the one beginning on 15/11/2025,
      // the first date after the start of interest is also 15/02/2026.
      EXPECT_EQ(f.fecha, CalendarioPagos::Texto(QDate(2026, 2, 15).addMonths(static_cast<int>(i))));
    }
    EXPECT_EQ(r.filas.front().monto, c.filas == 60 ? "1.44" : "1.52");
    EXPECT_EQ(r.filas.back().monto, "29.52");
    EXPECT_EQ(r.filas.back().fecha, c.ultimaFecha);
  }
  // Of the four cases only the last fails to add up, so there is one box and one beep.
  EXPECT_EQ(Cajas(), std::vector<QString>{kSumatoria + "310.40"});
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "Sentoria");
  EXPECT_EQ(mensajes_.Beeps(), 1);
  EXPECT_TRUE(conexion_->Lotes().empty());
}

// Other instruments: the typed amount on every row, quarterly from the first date; what falls
// on or before the start of interest was paid and is not listed.
TEST_F(Calendario, AmortizacionesDeMontoFijo) {
  // Payments fall every 12 / 4 = 3 months up to maturity. From 15/09/2025 two of 250 are already
  // paid, so the list starts at number 7 + 2 = 9. Four payments of 200 leave 200.00 over; six of
  // 1,000 against a face of 1000 give -5,000.00. In both cases the rows are dropped.
  const struct {
    const char *primera, *monto, *vencimiento;
    std::vector<QString> fechas;
    const char* previo;
    qint64 primerNumero;
    std::optional<QString> diferencia;
  } casos[] = {
      {"15/03/2026", "250.00", "15/12/2026", {"15/03/2026", "15/06/2026", "15/09/2026", "15/12/2026"}, "0", 7, {}},
      {"15/09/2025", "250.00", "15/06/2026", {"15/03/2026", "15/06/2026"}, "500", 9, {}},
      {"15/12/2026", "1,000.00", "15/12/2026", {"15/12/2026"}, "0", 7, {}},
      {"15/03/2026", "200.00", "15/12/2026", {}, "0", 0, QStringLiteral("200.00")},
      {"15/09/2025", "1,000.00", "15/12/2026", {}, "2000", 0, QStringLiteral("-5,000.00")},
  };
  for (const auto& c : casos) {
    CalendarioPagos cal = Operacion("31/12/2025", 4, c.vencimiento);
    const auto r = cal.GenereAmortizaciones(Titulo(c.vencimiento), "000000000007", c.primera, c.monto);
    EXPECT_EQ(Columna(r.filas, &FilaPago::fecha), c.fechas) << c.primera << " " << c.monto;
    // What was paid earlier is recorded even when the sum is rejected: the last case still holds
    // 2000, its September and December 2025 payments.
    EXPECT_EQ(cal.AmortizadoPrevio.Texto(), c.previo);
    // The grid's mask has no thousands separator, so "1,000.00" typed is listed as 1000.00.
    for (const auto& f : r.filas) EXPECT_EQ(f.monto, ModUtil::FormateeConMascara(c.monto, "#########0.00"));
    if (!r.filas.empty()) {
      EXPECT_EQ(r.filas[0].numero, Doce(c.primerNumero));
    }
    EXPECT_EQ(Cajas(), c.diferencia ? std::vector<QString>{kSumatoria + *c.diferencia} : std::vector<QString>{});
  }
}

TEST_F(Calendario, CuponesDelTituloSemestralesConReglaDelDia) {
  CalendarioPagos cal = Operacion("31/12/2023", 2, "31/12/2025");
  cal.ExisteCupon = "N";
  // Numbering starts from the number given, here 3. Maturity on the 31st pulls December to the
  // 31st, while June stays on the 30th.
  const auto r = cal.GenereCupones(Titulo("31/12/2025"), {}, -1, "000000000003");
  ASSERT_TRUE(r.completo);
  EXPECT_EQ(r.filas, (std::vector<FilaPago>{{Doce(3), "30.00", "30/06/2024", "N"},
                                            {Doce(4), "30.00", "31/12/2024", "N"},
                                            {Doce(5), "30.00", "30/06/2025", "N"},
                                            {Doce(6), "30.00", "31/12/2025", "N"}}));
  // The object is left standing on the last coupon: four steps of six months and the maturity
  // date.
  EXPECT_EQ(cal.MesesAcumulados, 24);
  EXPECT_EQ(cal.FechaPeriodo, "31/12/2025");
  // The last period is a whole one, so no day count is asked for.
  EXPECT_TRUE(conexion_->Lotes().empty());
}

TEST_F(Calendario, CuponesDelTituloFechasYPeriodoCorto) {
  // The short last period is paid by its days, over 360 for periodicities in months and 365 for
  // those in days: 1000 × 8 % × 15 / 360 = 3.33 and 1000 × 8 % × 20 / 365 = 4.38. A full period of
  // 84 days pays 1000 × 8 % × 84 / 365 = 18.41.
  const struct {
    const char *fecInt, *vencimiento;
    int perio;
    const char* per;
    std::vector<std::pair<int, int>> dias;  // day counts asked and answered: index of the row
    std::vector<std::pair<QString, QString>> filas;
    std::vector<std::string> lotes;
  } casos[] = {
      // February takes 29 in a year that divides by 4, else 28.
      {"30/11/2023", "30/05/2025", 4, "4", {},
       {{"29/02/2024", "20.00"}, {"30/05/2024", "20.00"}, {"30/08/2024", "20.00"}, {"30/11/2024", "20.00"},
        {"28/02/2025", "20.00"}, {"30/05/2025", "20.00"}},
       {}},
      // A maturity day of 27 or less leaves the added months alone; the short last period counts its days.
      {"31/12/2023", "15/01/2026", 2, "2", {{4, 15}},
       {{"30/06/2024", "40.00"}, {"31/12/2024", "40.00"}, {"30/06/2025", "40.00"}, {"31/12/2025", "40.00"},
        {"15/01/2026", "3.33"}},
       {DiasPlazo("20251231", "20260115")}},
      // Days periodicity, a year of 365 days.
      {"01/01/2026", "30/09/2026", 84, "84", {{3, 20}},
       {{"26/03/2026", "18.41"}, {"18/06/2026", "18.41"}, {"10/09/2026", "18.41"}, {"30/09/2026", "4.38"}},
       {DiasPlazo("20260910", "20260930")}},
      // No interest period left.
      {"31/12/2025", "31/12/2025", 2, "2", {}, {}, {}},
      {"31/01/2026", "31/12/2025", 2, "2", {}, {}, {}},
  };
  for (const auto& c : casos) {
    for (const auto& d : c.dias) DiasRespondidos(d.second);
    CalendarioPagos cal = Operacion(c.fecInt, c.perio, c.vencimiento);
    const auto r = cal.GenereCupones(Titulo(c.vencimiento, "8", c.per), {}, -1, "1");
    std::vector<std::pair<QString, QString>> filas;
    for (const auto& f : r.filas) filas.emplace_back(f.fecha, f.monto);
    EXPECT_EQ(filas, c.filas) << c.fecInt << " " << c.vencimiento;
    // Reading the statements here also moves the mark, so the next case sees only its own.
    EXPECT_EQ(Lotes(), c.lotes);
  }
}

// The amount written through the two coupon masks: a tie goes away from zero, and only the
// amortisation-flow mask keeps the leading zero.
TEST_F(Calendario, MediosCentavosYSusMascaras) {
  EXPECT_EQ(ModUtil::FormateeConMascara(LeaNumeroInicial("0.5"), "#########.00"), ".50");
  EXPECT_EQ(ModUtil::FormateeConMascara(LeaNumeroInicial("0.5"), "#########0.00"), "0.50");
  CalendarioPagos cal = Operacion("31/12/2025", 2, "30/06/2026");
  // A rate of 0.101 makes the half-yearly coupon exactly 0.505; rounding to the even cent would
  // give .50 instead of .51.
  const auto titulo = Titulo("30/06/2026", "0.101");
  EXPECT_EQ(cal.GenereCupones(titulo, {}, -1, "1").filas.at(0).monto, ".51");
  EXPECT_EQ(cal.CuponesTrasAmortizaciones(titulo, {}, -1, "1").at(0).monto, "0.51");
  EXPECT_EQ(cal.CuponesConsecutivos(titulo, 1, false).filas.at(0).monto, ".51");
}

// Coupons after generated amortisations: paid on the face less what was amortised.
TEST_F(Calendario, CuponesTrasAmortizaciones) {
  const std::vector<FilaPago> amort = {{Doce(1), "100.00", "15/04/2026", ""},
                                       {Doce(2), "200.00", "15/07/2026", ""},
                                       {Doce(3), "700.00", "15/10/2026", ""}};
  // Answers the count for the five days from 15/10 to 20/10/2026 that remain after three whole
  // quarters; the statement itself is checked below.
  DiasRespondidos(5);
  CalendarioPagos cal = Operacion("15/01/2026", 4, "20/10/2026");
  const auto filas = cal.CuponesTrasAmortizaciones(Titulo("20/10/2026", "8", "4"), amort, 0, "1");
  EXPECT_EQ(filas, (std::vector<FilaPago>{{Doce(1), "20.00", "15/04/2026", "S"},
                                          {Doce(2), "16.00", "15/07/2026", "S"},
                                          {Doce(3), "2.00", "15/10/2026", "S"},
                                          {Doce(4), "0.11", "20/10/2026", "S"}}));
  EXPECT_EQ(Lotes(), std::vector<std::string>{DiasPlazo("20261015", "20261020")});

  // The BDE premium is added to the rate; what was paid before the start of interest lowers
  // every coupon.
  CalendarioPagos bde = Operacion("15/01/2026", 4, "15/07/2026", "BDEPA");
  bde.AmortizadoPrevio = NumeroDecimal(200);
  const auto conPremio = bde.CuponesTrasAmortizaciones(Titulo("15/07/2026", "6", "4"), {}, -1, "9");
  // Both amounts fit a rate of 6.8125 on a balance of 1000 - 200: 800 × 6.8125 % / 4 = 13.625,
  // written 13.63.
  EXPECT_EQ(Columna(conPremio, &FilaPago::monto), (std::vector<QString>{"13.63", "13.63"}));
}

TEST_F(Calendario, CuponesDelTituloConAmortizaciones) {
  // This payment falls after the maturity of the coupons, so it does not reduce the balance they
  // are paid on; its presence alone is what the cases vary.
  const std::vector<FilaPago> amort = {{Doce(1), "1.44", "31/12/2030", ""}};
  // BDEIB gets its premium only when there are amortisations: 34.06 against the plain 30.00. BONOS
  // uses the typed 1.000 either way: 1000 × 7 % / 2 = 35.00.
  const struct {
    const char* instrumento;
    const char* porcentaje;
    std::vector<FilaPago> amort;
    const char* monto;
  } casos[] = {
      {"BDEIB", "", {}, "30.00"},        {"BDEIB", "", amort, "34.06"},
      {"BONOS", "1.000", {}, "35.00"},   {"BONOS", "1.000", amort, "35.00"},
  };
  for (const auto& c : casos) {
    CalendarioPagos cal = Operacion("31/12/2023", 2, "31/12/2025", c.instrumento);
    cal.Porcentaje = c.porcentaje;
    cal.AmortizadoPrevio = NumeroDecimal();
    const auto r = cal.GenereCupones(Titulo("31/12/2025"), c.amort, 0, "1");
    ASSERT_EQ(r.filas.size(), 4u);
    EXPECT_EQ(r.filas[0].monto, c.monto) << c.instrumento << c.amort.size();
  }
}

TEST_F(Calendario, CuponesConsecutivosConYSinPremio) {
  CalendarioPagos cal = Operacion("31/12/2023", 2, "31/12/2025");
  cal.Porcentaje = "1.000";
  // The last argument decides whether the typed premium counts: 35.00 with it, 30.00 without it.
  const auto titulos = cal.CuponesConsecutivos(Titulo("31/12/2025"), 1, true);
  EXPECT_EQ(Columna(titulos.filas, &FilaPago::numero), (std::vector<QString>{Doce(1), Doce(2), Doce(3), Doce(4)}));
  EXPECT_EQ(Columna(titulos.filas, &FilaPago::fecha),
            (std::vector<QString>{"30/06/2024", "31/12/2024", "30/06/2025", "31/12/2025"}));
  EXPECT_EQ(Columna(titulos.filas, &FilaPago::monto), (std::vector<QString>(4, "35.00")));
  // The second run on the same object again yields four coupons, so the dates start over from the
  // beginning of interest; only the number carries on, from 5.
  const auto titucupones = cal.CuponesConsecutivos(Titulo("31/12/2025"), 5, false);
  EXPECT_EQ(Columna(titucupones.filas, &FilaPago::numero),
            (std::vector<QString>{Doce(5), Doce(6), Doce(7), Doce(8)}));
  EXPECT_EQ(Columna(titucupones.filas, &FilaPago::monto), (std::vector<QString>(4, "30.00")));

  // Days periodicity: each date from the previous one, the short last period counted.
  DiasRespondidos(20);
  // The operation's own maturity is earlier than the security's. The last row on 30/09/2026 shows
  // that the security's date closes the schedule.
  CalendarioPagos dias = Operacion("01/01/2026", 84, "15/09/2026");
  const auto r = dias.CuponesConsecutivos(Titulo("30/09/2026", "8", "84"), 1, false);
  EXPECT_EQ(Columna(r.filas, &FilaPago::fecha),
            (std::vector<QString>{"26/03/2026", "18/06/2026", "10/09/2026", "30/09/2026"}));
  EXPECT_EQ(Columna(r.filas, &FilaPago::monto), (std::vector<QString>{"18.41", "18.41", "18.41", "4.38"}));

  // A net rate without the tax: nothing generated, the run must stop.
  cal.TasaImpuesto = NumeroDecimal();
  const auto detenido = cal.CuponesConsecutivos(Titulo("31/12/2025", "6", "2", "S"), 1, false);
  // An empty list is also the normal result when no period is left, so completo is what tells the
  // caller to stop.
  EXPECT_FALSE(detenido.completo);
  EXPECT_TRUE(detenido.filas.empty());
  EXPECT_EQ(Cajas(), std::vector<QString>{kSinImpuesto});
}

TEST_F(Calendario, CuponUnico) {
  CalendarioPagos cal = Operacion("31/12/2025", 4, "31/12/2027");
  // The row index alone fixes the date when the step is in months: row 1 gives 30/06/2026 although
  // the previous date says 2030. An empty or zero amount lets the coupon be proposed; a typed 5.00
  // is respected and nothing is returned, yet the call still counts as complete.
  const struct {
    int fila;
    const char *anterior, *monto;
    std::optional<std::pair<QString, QString>> valores;
  } casos[] = {
      {0, "", "", std::pair<QString, QString>{"31/03/2026", "20.00"}},
      {1, "01/01/2030", "0", std::pair<QString, QString>{"30/06/2026", "20.00"}},
      {2, "", "0.00", std::pair<QString, QString>{"30/09/2026", "20.00"}},
      {3, "30/09/2026", "", std::pair<QString, QString>{"31/12/2026", "20.00"}},
      {3, "30/09/2026", "5.00", std::nullopt},
  };
  for (const auto& c : casos) {
    const auto r = cal.CalculeCuponUnico(Titulo("31/12/2027", "8", "4"), c.fila, c.anterior, c.monto);
    EXPECT_TRUE(r.completo);
    std::optional<std::pair<QString, QString>> valores;
    if (r.valores) valores = std::pair{r.valores->fecha, r.valores->monto};
    EXPECT_EQ(valores, c.valores) << c.fila;
    // The object is shared by the cases, so the zero expected after the typed amount shows that
    // the 12 months left by the case before are cleared.
    EXPECT_EQ(cal.MesesAcumulados, c.valores ? 3 * (c.fila + 1) : 0);
  }

  // Days periodicity: every coupon typed in order moves one period on; the last is counted.
  DiasRespondidos(20);
  CalendarioPagos dias = Operacion("01/01/2026", 84, "30/09/2026");
  const auto titulo = Titulo("30/09/2026", "8", "84");
  std::vector<QString> fechas;
  QString anterior;
  // In days, each coupon is counted from the date passed as the previous one, and an empty one on
  // row 0 means the start of interest. The rows therefore have to be asked for in order, feeding
  // each date into the next call.
  for (int fila = 0; fila < 4; ++fila) {
    const auto r = dias.CalculeCuponUnico(titulo, fila, anterior, "");
    ASSERT_TRUE(r.valores);
    fechas.push_back(r.valores->fecha + " " + r.valores->monto);
    anterior = r.valores->fecha;
  }
  EXPECT_EQ(fechas, (std::vector<QString>{"26/03/2026 18.41", "18/06/2026 18.41", "10/09/2026 18.41",
                                          "30/09/2026 4.38"}));
}

}  // namespace calendario_pagos_test_cpp
