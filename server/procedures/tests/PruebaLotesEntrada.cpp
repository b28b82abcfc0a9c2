// The entry-batch procedures on the demo data, called as the batch screens call them. Each
// test makes the batches it changes, so that the tests do not depend on one another.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_lotes_entrada_cpp {

// The helpers form a chain. NuevoLote makes a batch, NuevoGrupo adds a group to it and Genere
// fills the group with titles, each step using the numbers returned before it. Those numbers are
// read back as the highest present after the insertion, so no other insertion may come between the
// two calls.
class LotesEntrada : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages, without the last line's end.
  static std::string Error(const servidor::SalidaLote& out) {
    // Only the last line end is dropped. Line ends between several messages stay, and
    // AFailedBatchLeavesNothingConfirmed relies on that to compare two messages at once.
    std::string s = Errores(out);
    // The test for empty must come first, because back() on an empty string is undefined; output
    // without errors gives an empty string here.
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  // A row text of exactly "-" becomes the empty string. Other texts pass unchanged, with '|'
  // between the fields when the query selects several.
  std::string Valor(const std::string& sql) {
    const std::string f = Fila("custodia", sql);
    return f == "-" ? std::string() : f;
  }

  // A new open batch of DEPAL at custodian 2; its number.
  std::string NuevoLote() {
    // The number, state, last assigned group and amount go in as null, so the procedure has to
    // supply them; ANewBatchTakesTheNextNumberOpenAndEmpty checks what it puts there.
    auto out = Ejecute("custodia",
                       "execute custodia..sp_alta_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, "
                       "@lote=null, @fecha='20261214', @estado_lot=null, @cod_mon_ori='02', @cod_mon_con='03', "
                       "@ultimo_asignado=null, @monto=null, @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', "
                       "@usuario='DEPOSITA', @nem_emp='DEPAL'");
    // EXPECT and not ASSERT: a fatal assertion returns without a value, so it does not compile in
    // a function that returns a string. After a failure the helper goes on, and the number it
    // returns may belong to an older batch.
    EXPECT_EQ(Error(out), "");
    return Valor("select max(lote) from custodia..INT_LOTE");
  }

  // A fixed-rate group paying every six months from 15/11/2026 to `vence` (four coupons),
  // exchange rate 2; its consecutive.
  std::string NuevoGrupo(const std::string& lote, const std::string& extra = "", const std::string& vence = "20281115") {
    // The extra arguments are joined directly after the last one, so they must begin with a comma.
    // From 15/11/2026, with the next payment on 15/05/2027, the four half-years end on 15/11/2028,
    // the default maturity; another maturity leaves the other dates and @num_pagos as they are.
    auto out = Ejecute("custodia",
                       "execute custodia..sp_alta_INT_LOTE_VALOR @nem_dep='DEPAL', @nem_suc='DEPAL', @lote=" + lote +
                           ", @cod_cta='000', @cod_sub='187', @consecutivo=null, @nem_emi='TESUS', "
                           "@nem_ins='bono$', @nem_tas=null, @fecha_pago='20261115', @fecha_vencim='" + vence + "', "
                           "@proximo_pago='20270515', @periodicidad=2, @tasa=6, @num_pagos=4, "
                           "@denominacion=50000, @minimo=50000, @monto_original=null, @monto_convertido=null, "
                           "@tipo_cambio=2, @tip_cal='02', @timestamp=0x0" + extra);
    EXPECT_EQ(Error(out), "");
    // Looks within the one batch, since the consecutives start again from 1 in each new batch.
    return Valor("select max(consecutivo) from custodia..INT_LOTE_VALOR where lote=" + lote);
  }

  // Returns the whole output without checking it, so that a test can expect either success or a
  // refusal. The arguments go in the middle of the call and must begin with a comma. The '0' in
  // @relleno fills the numbers up to twelve characters, prefix included: LT and 3 give
  // LT0000000003.
  servidor::SalidaLote Genere(const std::string& lote, const std::string& grupo, const std::string& argumentos) {
    return Ejecute("custodia", "execute custodia..sp_INT_AgregueValoresTemporal\r\n@lote=" + lote +
                                   "\r\n,@consecutivo=" + grupo + "\r\n" + argumentos + "\r\n,@relleno='0'\r\n,@llamada='e'");
  }

  // The maturity of the demo's issue `serie`, as the demo folder was built (its dates move with
  // the day of the build).
  std::string Vencimiento(const std::string& serie) {
    // Style 112 writes the date as yyyymmdd, the form in which the procedures take their dates, so
    // the answer can go straight into a new call.
    return Valor("select convert(char(8), fec_ven, 112) from estandar..MEMISION where serie = '" + serie + "'");
  }
  // A group of the demo issue UST281115's maturity: one its titles can be confirmed under.
  std::string GrupoConfirmable(const std::string& lote) { return NuevoGrupo(lote, "", Vencimiento("UST281115")); }

  // Gives the group's original amount, its converted amount and the batch's total, in that order.
  // Three titles of 1000.50 at exchange rate 2 read 3001.50|6003.00|3001.50: the batch adds up
  // original amounts, not converted ones.
  std::string Montos(const std::string& lote, const std::string& grupo) {
    return Valor("select v.monto_original, v.monto_convertido, l.monto from custodia..INT_LOTE_VALOR v, "
                 "custodia..INT_LOTE l where l.lote = v.lote and v.lote=" + lote + " and v.consecutivo=" + grupo);
  }
};

// Three titles of 1000.50 numbered from LT and 3, with coupons of 10 for the first period, 20 for
// the middle ones and 30 for the last, and no amortisation titles. Tests vary it by finding an
// argument and replacing a fixed number of characters, so a change in the spelling or values here
// must be carried into those searches and lengths.
const char* const kTresTitulos =
    ",@primer_valor=3\r\n,@prefijo_valor='LT'\r\n,@sufijo_valor=''\r\n,@cant_valores=3\r\n,@principal=1000.50"
    "\r\n,@primer_cupon=1\r\n,@prefijo_cupon=''\r\n,@sufijo_cupon=''\r\n,@monto_cupon_1=10\r\n,@monto_cupon_2=20"
    "\r\n,@monto_cupon_3=30\r\n,@modo_incremento='I'\r\n,@primer_amort=0\r\n,@prefijo_amort=''\r\n,@sufijo_amort=''"
    "\r\n,@monto_amort_1=0\r\n,@monto_amort_2=0";

TEST_F(LotesEntrada, ANewBatchTakesTheNextNumberOpenAndEmpty) {
  // Fatal, so the test stops before making a batch if the folder reports anything.
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string antes = Valor("select max(lote) from custodia..INT_LOTE");
  const std::string lote = NuevoLote();
  // Compared as numbers, since the values arrive as text. stoi throws on an empty string, so the
  // demo data must already hold at least one batch.
  EXPECT_EQ(std::stoi(lote), std::stoi(antes) + 1);
  // The arguments that NuevoLote sent as null were filled in: state I, no group assigned yet and
  // an amount of zero.
  EXPECT_EQ(Valor("select nem_dep, estado_lot, ultimo_asignado, monto, cod_mon_con from custodia..INT_LOTE "
                  "where lote=" + lote),
            "DEPAL|I|0|0.00|03");
}

// The date comes as the screen's text; stored as a date, the comparisons with dates find it, as
// they find every other batch; without one, the batch is today's, to the second.
TEST_F(LotesEntrada, ANewBatchsDateIsStoredAsADate) {
  const std::string lote = NuevoLote();  // @fecha='20261214'
  // Three kinds of comparison must find the same row: a range, an equality and an order against
  // the present moment. The last one needs the server's clock to stand after 14/12/2026.
  EXPECT_EQ(Valor("select count(*) from custodia..INT_LOTE where lote=" + lote +
                  " and fecha between '20261213' and '20261215' and fecha = '20261214' and fecha < getdate()"),
            "1");
  // Style 108 adds the time as hh:mm:ss. Midnight shows that a date given as text brings no time
  // of day with it.
  EXPECT_EQ(Valor("select convert(char(8), fecha, 112) + ' ' + convert(char(8), fecha, 108) from custodia..INT_LOTE "
                  "where lote=" + lote),
            "20261214 00:00:00");
  auto out = Ejecute("custodia",
                     "execute custodia..sp_alta_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, "
                     "@fecha=null, @cod_mon_ori='02', @cod_mon_con='03', @timestamp=0x0, @sistema='VORTA', "
                     "@cod_pro='CIMAVALO', @usuario='DEPOSITA', @nem_emp='DEPAL'");
  ASSERT_EQ(Error(out), "");
  // Allows a minute between the insertion and this query. If the day alone were stored, the
  // difference would be the seconds since midnight, outside the range except in the first minute
  // of a day.
  EXPECT_EQ(Valor("select count(*) from custodia..INT_LOTE where lote = (select max(lote) from custodia..INT_LOTE) "
                  "and datediff(ss, fecha, getdate()) between 0 and 60"),
            "1");
}

// Each case has one wrong value and the others good, so the message received tells which check
// refused it.
TEST_F(LotesEntrada, ABatchOfUnknownDataIsRefusedAndNothingWritten) {
  const struct {
    const char* argumentos;
    const char* mensaje;
  } casos[] = {
      {"@nem_dep='DEPAL', @nem_suc='NORTE', @cod_custodio=2, @cod_mon_ori='02', @cod_mon_con='02'",
       "El depositante y la sucursal no existen."},
      {"@nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=99, @cod_mon_ori='02', @cod_mon_con='02'",
       "El custodio no existe."},
      {"@nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, @cod_mon_ori='77', @cod_mon_con='02'",
       "La moneda de emisión no existe."},
      {"@nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, @cod_mon_ori='02', @cod_mon_con='77'",
       "La moneda de conversión no existe."},
  };
  // Counted once before the four cases and compared once after them, so a row left by any of them
  // would show.
  const std::string cuantos = Valor("select count(*) from custodia..INT_LOTE");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.argumentos);
    auto out = Ejecute("custodia", std::string("execute custodia..sp_alta_INT_LOTE ") + caso.argumentos);
    EXPECT_EQ(Error(out), caso.mensaje);
    // A refusal gives its message and no result set, so a caller must look for the error before
    // reading rows.
    EXPECT_EQ(out.Resultado(), nullptr);
  }
  EXPECT_EQ(Valor("select count(*) from custodia..INT_LOTE"), cuantos);
}

// The version read with the batch works as a lock without waiting: a change is accepted only while
// the row still has the version that the caller saw.
TEST_F(LotesEntrada, AChangeNeedsTheVersionReadAndAnOpenBatch) {
  const std::string lote = NuevoLote();
  // The query writes the version as bare hexadecimal digits; the prefix makes it a binary literal
  // that can be sent back to the procedure.
  const std::string leida = "0x" + Valor("select timestamp from custodia..INT_LOTE where lote=" + lote);
  const std::string cambio = "execute custodia..sp_cambio_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', "
                             "@cod_custodio=1, @lote=" + lote + ", @cod_mon_ori='03', @cod_mon_con='03', @timestamp=";
  // This change gives the row a new version, which is why the same text sent again below is
  // refused although its values are valid.
  ASSERT_EQ(Error(Ejecute("custodia", cambio + leida)), "");
  EXPECT_EQ(Valor("select cod_custodio, cod_mon_ori from custodia..INT_LOTE where lote=" + lote), "1|03");
  EXPECT_EQ(Error(Ejecute("custodia", cambio + leida)),
            "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.");
  // The applied demo batch takes no change.
  EXPECT_EQ(Error(Ejecute("custodia", "execute custodia..sp_cambio_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', "
                                        "@cod_custodio=1, @lote=5, @cod_mon_ori='02', @cod_mon_con='02'")),
            "El lote no está incluido; no admite cambios en sus valores.");
}

TEST_F(LotesEntrada, GroupsAreNumberedFromTheBatchsLastAndOnlyInOpenBatches) {
  const std::string lote = NuevoLote();
  EXPECT_EQ(NuevoGrupo(lote), "1");
  EXPECT_EQ(NuevoGrupo(lote), "2");
  // The batch keeps the last number given in a column of its own, and the next group takes its
  // number from there rather than from the groups present.
  EXPECT_EQ(Valor("select ultimo_asignado from custodia..INT_LOTE where lote=" + lote), "2");
  // A removed group's number is not given again.
  ASSERT_EQ(Error(Ejecute("custodia", "execute custodia..sp_baja_INT_LOTE_VALOR @lote=" + lote +
                                            ", @consecutivo=2, @timestamp=0x0")),
            "");
  // With group 2 gone, the highest group present is 1, and counting from it would give 2 again.
  // The batch's counter still says 2, so the next number is 3.
  EXPECT_EQ(NuevoGrupo(lote), "3");
  // The group starts with both amounts at zero. They rise only when titles are generated, even
  // though a denomination and an exchange rate are already given.
  EXPECT_EQ(Valor("select nem_dep, cod_sub, monto_original, monto_convertido, tipo_cambio from "
                  "custodia..INT_LOTE_VALOR where lote=" + lote + " and consecutivo=3"),
            "DEPAL|187|0.00|0.00|2.0000");
  // Two demo batches that are no longer open; both must refuse a new group with the same message.
  for (const char* cerrado : {"5", "6"}) {
    auto out = Ejecute("custodia", std::string("execute custodia..sp_alta_INT_LOTE_VALOR @lote=") + cerrado +
                                       ", @cod_cta='000', @cod_sub='000', @nem_emi='TESUS', @nem_ins='tbill'");
    EXPECT_EQ(Error(out), "El lote no está incluido; no admite cambios en sus valores.") << cerrado;
  }
}

TEST_F(LotesEntrada, GenerationNumbersTitlesAndCouponsAndRaisesTheAmounts) {
  const std::string lote = NuevoLote(), grupo = NuevoGrupo(lote);
  auto out = Genere(lote, grupo, kTresTitulos);
  ASSERT_EQ(Error(out), "");
  // A generation that succeeds answers with a row whose first value is 0. The error was checked
  // just before with a fatal assertion, so the result is not read after a refusal.
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "0");
  const std::string del = " where lote=" + lote + " and consecutivo=" + grupo;
  // Numbers 3 to 5 make three titles, 3 x 1000.50 = 3001.50, and the titles take the group's
  // maturity.
  EXPECT_EQ(Valor("select min(num_titulo), max(num_titulo), count(*), sum(monto), "
                  "convert(char(8), min(fecha_vencim), 112) from custodia..INT_TMP_TITULO" + del),
            "LT0000000003|LT0000000005|3|3001.50|20281115");
  // Four periods a title, numbered again from 1 for each: first, middle, middle, last.
  EXPECT_EQ(Valor("select count(*), count(distinct num_cupon) from custodia..INT_TMP_CUPON" + del), "12|4");
  // Each period starts on the day the previous one ends, six months apart. The first coupon pays
  // 10, the two middle ones 20 each and the last, which ends on the group's maturity, 30.
  const struct {
    const char* cupon;
    const char* fila;
  } cupones[] = {
      {"000000000001", "20261115|20270515|10.00"},
      {"000000000002", "20270515|20271115|20.00"},
      {"000000000003", "20271115|20280515|20.00"},
      {"000000000004", "20280515|20281115|30.00"},
  };
  for (const auto& k : cupones)
    EXPECT_EQ(Valor("select convert(char(8), fecha_inicio, 112), convert(char(8), fecha_vencim, 112), monto from "
                    "custodia..INT_TMP_CUPON" + del + " and num_titulo='LT0000000004' and num_cupon='" + k.cupon + "'"),
              k.fila);
  EXPECT_EQ(Montos(lote, grupo), "3001.50|6003.00|3001.50");

  // Continuous numbering goes on from title to title.
  std::string continuo = kTresTitulos;
  // Moves the new titles to 9, 10 and 11, clear of the 3, 4 and 5 already in the batch, which
  // would otherwise be refused as repeated.
  continuo.replace(continuo.find("@primer_valor=3"), 15, "@primer_valor=9");
  continuo.replace(continuo.find("'I'"), 3, "'C'");
  ASSERT_EQ(Error(Genere(lote, grupo, continuo)), "");
  // In mode C the coupon numbers do not start again: title 9 takes 1 to 4, title 10 takes 5 to 8
  // and title 11 takes 9 to 12.
  EXPECT_EQ(Valor("select min(num_cupon), max(num_cupon) from custodia..INT_TMP_CUPON" + del +
                  " and num_titulo='LT0000000011'"),
            "000000000009|000000000012");
}

TEST_F(LotesEntrada, ATitleNumberAlreadyInTheBatchRefusesTheWholeCall) {
  const std::string lote = NuevoLote(), grupo = NuevoGrupo(lote);
  ASSERT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "");
  std::string solapado = kTresTitulos;
  solapado.replace(solapado.find("@primer_valor=3"), 15, "@primer_valor=1");  // 1, 2 and the existing 3
  // Titles 1 and 2 are free and only 3 is taken, so this call tells a refusal of the whole from a
  // partial insertion.
  auto out = Genere(lote, grupo, solapado);
  EXPECT_EQ(Error(out), "El título LT0000000003 ya existe en el lote.");
  EXPECT_EQ(out.Resultado(), nullptr);
  // Still the three titles of the first call: neither 1 nor 2 was left behind, and the amounts
  // checked next did not move either.
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_TITULO where lote=" + lote), "3");
  EXPECT_EQ(Montos(lote, grupo), "3001.50|6003.00|3001.50");
}

// A count whose rows (each title with its four coupons) pass the bound is refused before any
// is built, nothing written; within it the same call generates.
TEST_F(LotesEntrada, ACountBeyondTheBoundIsRefusedBeforeAnyRowIsBuilt) {
  // The default group has four coupons, so each title counts as five rows against the bound of
  // 100000. 20001 titles would make 100005 rows, just over it, while 100001 titles exceed it even
  // without their coupons.
  const std::string lote = NuevoLote(), grupo = NuevoGrupo(lote);
  const struct {
    const char* cantidad;
    const char* error;
  } casos[] = {
      {"20000000", "La cantidad de valores, con sus cupones y amortizaciones, excede el máximo de 100000 registros "
                   "por inclusión."},
      {"20001", "La cantidad de valores, con sus cupones y amortizaciones, excede el máximo de 100000 registros "
                "por inclusión."},
      {"100001", "La cantidad de valores, con sus cupones y amortizaciones, excede el máximo de 100000 registros "
                 "por inclusión."},
      {"3", ""},
  };
  // The refused counts go first and all the cases share one group, so the three titles found at
  // the end can come only from the last case.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.cantidad);
    std::string argumentos = kTresTitulos;
    argumentos.replace(argumentos.find("@cant_valores=3"), 15, std::string("@cant_valores=") + k.cantidad);
    EXPECT_EQ(Error(Genere(lote, grupo, argumentos)), k.error);
  }
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_TITULO where lote=" + lote), "3");
  EXPECT_EQ(Montos(lote, grupo), "3001.50|6003.00|3001.50");
}

TEST_F(LotesEntrada, AmortisationTitlesFollowTheGroupsSchedule) {
  const std::string lote = NuevoLote();
  // The first amortisation falls on 15/11/2027 and the next a year later, on the group's maturity
  // of 15/11/2028, which makes two amortisation titles.
  const std::string grupo = NuevoGrupo(lote, ", @fecha_amortizacion='20271115', @perio_amor=1");
  std::string conAmortizacion = kTresTitulos;
  conAmortizacion.replace(conAmortizacion.find("@cant_valores=3"), 15, "@cant_valores=1");
  // A first number other than zero is what asks for amortisation titles; here they are numbered
  // from 7 with the prefix A.
  conAmortizacion.replace(conAmortizacion.find("@primer_amort=0"), 15, "@primer_amort=7");
  conAmortizacion.replace(conAmortizacion.find("@prefijo_amort=''"), 17, "@prefijo_amort='A'");
  // The two parts must add up to the title's principal: 333.33 + 667.17 = 1000.50.
  conAmortizacion.replace(conAmortizacion.find("@monto_amort_1=0"), 16, "@monto_amort_1=333.33");
  conAmortizacion.replace(conAmortizacion.find("@monto_amort_2=0"), 16, "@monto_amort_2=667.17");
  ASSERT_EQ(Error(Genere(lote, grupo, conAmortizacion)), "");
  // One title for the principal and two for its amortisations, kept in the same table.
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_TITULO where lote=" + lote), "3");
  EXPECT_EQ(Valor("select convert(char(8), fecha_vencim, 112), monto from custodia..INT_TMP_TITULO where lote=" +
                  lote + " and num_titulo='A00000000007'"),
            "20271115|333.33");
  // The second amount goes to the last amortisation, on the group's maturity.
  EXPECT_EQ(Valor("select convert(char(8), fecha_vencim, 112), monto from custodia..INT_TMP_TITULO where lote=" +
                  lote + " and num_titulo='A00000000008'"),
            "20281115|667.17");
  // The amortisations are parts of the principal, not added to it.
  EXPECT_EQ(Montos(lote, grupo), "1000.50|2001.00|1000.50");
}

TEST_F(LotesEntrada, RemovingATitleTakesItsCouponsAndLowersTheAmounts) {
  const std::string lote = NuevoLote(), grupo = NuevoGrupo(lote);
  ASSERT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "");
  const std::string titulo = " where lote=" + lote + " and consecutivo=" + grupo + " and num_titulo='LT0000000004'";
  const std::string leida = "0x" + Valor("select timestamp from custodia..INT_TMP_TITULO" + titulo);
  // The call is cut just before the version, so the same removal can be sent with a wrong version,
  // with the right one and again after the title is gone.
  const std::string baja = "execute custodia..sp_baja_INT_TMP_TITULO\r\n @lote=" + lote + "\r\n,@consecutivo=" +
                           grupo + "\r\n,@num_titulo='LT0000000004'\r\n,@timestamp=";
  const std::string auditoria = "\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAVALO'\r\n,@nem_emp='DEPAL'\r\n"
                                ",@usuario='DEPOSITA'\r\n,@datos_antes=null\r\n,@datos_despues='E,INT_TMP_TITULO,x'";
  // This procedure answers with a row, a code and its message, where 1 is a refusal and 0 a
  // success. A caller that looked only for severe errors would miss the refusal.
  EXPECT_EQ(Fila("custodia", baja + "0x1" + auditoria),
            "1|El título fue modificado por otro usuario. Consúltelo de nuevo.");
  EXPECT_EQ(Fila("custodia", baja + leida + auditoria), "0|Título eliminado");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_TITULO" + titulo), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_CUPON" + titulo), "0");
  // One title less: 3001.50 - 1000.50 = 2001.00, and the converted amount follows at rate 2 to
  // 4002.00.
  EXPECT_EQ(Montos(lote, grupo), "2001.00|4002.00|2001.00");
  // The version is the one that was accepted before, but the row no longer exists. The answer
  // differs from that for a changed title, so a user learns which of the two happened.
  EXPECT_EQ(Fila("custodia", baja + leida + auditoria),
            "1|El título no existe; pudo haber sido eliminado por otro usuario.");
}

TEST_F(LotesEntrada, AnnulmentOnlyOfAnOpenBatchRemovesItsTemporaries) {
  const std::string lote = NuevoLote(), grupo = NuevoGrupo(lote);
  ASSERT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "");
  const auto anule = [this](const std::string& l) {
    return Fila("custodia", "execute custodia..sp_INT_AnuleLote\r\n@lote=" + l +
                                "\r\n,@llamada='e'\r\n,@usuario='DEPOSITA'\r\n,@sistema='VORTA'\r\n"
                                ",@proceso='CIMAVALO'\r\n,@empresa='DEPAL'");
  };
  // The order of these calls matters: the first annulment changes the state to N, and the second
  // is refused because of that state.
  EXPECT_EQ(anule(lote), "0|Lote anulado");
  EXPECT_EQ(Valor("select estado_lot from custodia..INT_LOTE where lote=" + lote), "N");
  // The titles and coupons go with the annulment, while the batch's own row stays, marked N.
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_TITULO where lote=" + lote), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TMP_CUPON where lote=" + lote), "0");
  EXPECT_EQ(anule(lote), "1|El lote ya está anulado.");
  EXPECT_EQ(anule("5"), "1|El lote ya fue aplicado a la custodia; no se puede anular.");
  // The group's data are as valid as in the first generation; it is the batch's state that now
  // closes it to new titles.
  EXPECT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "El lote no está incluido; no admite cambios en sus valores.");
}

TEST_F(LotesEntrada, TheDemoGroupsAnswerTheGroupUtilities) {
  const struct {
    const char* sql;
    const char* respuesta;
  } casos[] = {
      {"execute custodia..sp_INT_CantidadDiferente @lote=4, @consecutivo=1", "1"},
      {"execute custodia..sp_INT_CantidadDiferente @lote=4, @consecutivo=2", "2"},
      {"execute custodia..sp_INT_CantidadDiferente @lote=4, @consecutivo=3", "3"},
      {"execute custodia..sp_INT_CantAmortizaciones @lote=4, @consecutivo=2", "2"},
      {"execute custodia..sp_INT_MontoCupon @lote=4, @consecutivo=1, @cual=1, @principal=50000", "1500.00"},
  };
  // The failing case is named by its call. In the last one only the coupon and the principal are
  // given: 1500.00 is 3 per cent of 50000, so the rest of the calculation comes from the group's
  // own data.
  for (const auto& k : casos) EXPECT_EQ(Fila("custodia", k.sql), k.respuesta) << k.sql;
}

TEST_F(LotesEntrada, ConfirmationMakesCustodyOperationsAndTitles) {
  // The group must mature on the day of a demo issue, because confirmation looks for an issue with
  // that maturity. A plain NuevoGrupo with its fixed date would depend on the day the folder was
  // built.
  const std::string lote = NuevoLote(), grupo = GrupoConfirmable(lote);
  NuevoGrupo(lote);  // without titles: no operation
  ASSERT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "");
  const std::string confirme = "execute custodia..sp_INT_ConfirmaLote\r\n@lote=" + lote +
                               "\r\n,@llamada='e',@depositante=null,@sucursal=null\r\n,@usuario='DEPOSITA'";
  // A code of 0, then the counts: one batch, one operation, three titles and their twelve coupons.
  // The second group has no titles and adds nothing to them.
  EXPECT_EQ(Fila("custodia", confirme), "0|1|1|3|12|Proceso de confirmación finalizado");
  EXPECT_EQ(Valor("select estado_lot from custodia..INT_LOTE where lote=" + lote), "A");
  const std::string operacion =
      Valor("select min(operacion) from custodia..INT_TITULO where lote=" + lote);
  EXPECT_EQ(Valor("select count(*), min(operacion), sum(monto) from custodia..INT_TITULO where lote=" + lote),
            "3|" + operacion + "|3001.50");
  // One operation carries the three titles: the face amount is 3001.50 and the cost is the
  // converted 6003.00, at exchange rate 2. The space after UST281115 belongs to the stored code
  // and has to be in the expected text.
  EXPECT_EQ(Valor("select nem_dep, cod_sub, cod_custodio, num_cuenta, cod_emi, facial, costo from "
                  "custodia..INT_CUSTODIA where operacion='" + operacion + "'"),
            "DEPAL|187|2|NY55001|UST281115 |3001.50|6003.00");
  // The first call left the batch in state A, so repeating it confirms nothing and answers -1 with
  // zero counts, not a second operation.
  EXPECT_EQ(Fila("custodia", confirme), "-1|0|0|0|0|El lote no está pendiente de confirmar.");
  // An empty open batch is never confirmed.
  EXPECT_EQ(Fila("custodia", "execute custodia..sp_INT_ConfirmaLote @lote=3, @usuario='DEPOSITA'"),
            "-1|0|0|0|0|El lote no tiene valores registrados.");
}

// A batch whose titles cannot be written stops the confirmation: nothing of the call stays, the
// batches before it stay pending too, and the message names the batch and the step.
TEST_F(LotesEntrada, AFailedBatchLeavesNothingConfirmed) {
  // Two batches that could both be confirmed, so the failure comes only from the one installed
  // below on the second.
  const std::string primero = NuevoLote(), grupo1 = GrupoConfirmable(primero);
  ASSERT_EQ(Error(Genere(primero, grupo1, kTresTitulos)), "");
  const std::string segundo = NuevoLote(), grupo2 = GrupoConfirmable(segundo);
  ASSERT_EQ(Error(Genere(segundo, grupo2, kTresTitulos)), "");
  const std::string custodia = Valor("select count(*) from custodia..INT_CUSTODIA");
  // Counts the open batches of DEPAL that hold an amount, the ones the call is aimed at. The same
  // text is run before and after, so batches left by other tests do not upset the comparison.
  const std::string pendientes =
      "select count(*) from custodia..INT_LOTE where estado_lot='I' and monto > 0 and nem_dep='DEPAL'";
  const std::string antes = Valor(pendientes);
  // Makes insertions into INT_TITULO fail for the second batch's rows only, so the first batch's
  // titles can be written and must then be undone.
  carpeta_->InstaleFalla("custodia", "INT_TITULO", "insert", "NEW.lote = " + segundo);
  // A batch number of 0 asks for the pending batches of the given pair, not for one batch.
  auto out = Ejecute("custodia", "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e'"
                                 "\r\n,@depositante='DEPAL'\r\n,@sucursal='DEPAL'\r\n,@usuario='DEPOSITA'");
  // Taken away before the checks, so that the failure lasts for the one call under test.
  carpeta_->QuiteFalla("custodia");
  const std::string mensaje = "No se pudo confirmar el lote " + segundo +
                              " al incluir sus títulos en la custodia (error 2601 del servidor); ningún lote fue "
                              "confirmado.";
  // Two messages are expected, in this order: the server's own about the repeated key and the
  // procedure's, which names the batch and the step.
  EXPECT_EQ(Error(out), "Cannot insert duplicate key row in object 'dbo.INT_TITULO' with unique index "
                        "'INT_TITULO_pk'.\n" + mensaje);
  // The procedure's message also comes back as a row with code -1 and zero counts, for callers
  // that read the result instead of the errors.
  EXPECT_EQ(TextoFilas(out.Resultado()), "-1|0|0|0|0|" + mensaje);
  EXPECT_EQ(Valor(pendientes), antes);
  EXPECT_EQ(Valor("select estado_lot from custodia..INT_LOTE where lote=" + primero), "I");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_TITULO where lote in (" + primero + "," + segundo + ")"), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_CUSTODIA"), custodia);
}

TEST_F(LotesEntrada, ConfirmingEveryPendingBatchHoldsToTheGivenPair) {
  const std::string lote = NuevoLote(), grupo = GrupoConfirmable(lote);
  ASSERT_EQ(Error(Genere(lote, grupo, kTresTitulos)), "");
  // Batches of another depositor, pending under the same conditions. The call below must leave
  // their number as it is.
  const std::string pendientes =
      "select count(*) from custodia..INT_LOTE where estado_lot='I' and monto > 0 and nem_dep='BOREA'";
  const std::string borea = Valor(pendientes);
  const std::string fila = Fila("custodia", "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e'"
                                            "\r\n,@depositante='DEPAL'\r\n,@sucursal='DEPAL'\r\n,@usuario='DEPOSITA'");
  // Only the code is compared, because the counts after it include other DEPAL batches that may be
  // pending in the folder at that moment.
  EXPECT_EQ(fila.substr(0, 2), "0|");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_LOTE where estado_lot='I' and monto > 0 and nem_dep='DEPAL'"),
            "0");
  EXPECT_EQ(Valor(pendientes), borea);
  // Guards the check before it: with no BOREA batch pending, an unchanged count would prove
  // nothing about the pair.
  EXPECT_NE(borea, "0");
}

// A batch's titles go to the issue they name: of the group's issuer and instrument, maturing on the
// group's maturity, in the batch's currency, active and not matured. Without one the batch is
// refused with its reason and nothing of it is confirmed. The tour's batch: ALDEB's at custodian 2,
// a group of TESUS treasury bills at 4.25 for account 112, five titles of 10,000.
TEST_F(LotesEntrada, ABatchGoesToTheIssueOfItsMaturityAndCurrencyOrIsRefused) {
  // Read from the folder because the demo's dates move; the first case and the one in another
  // currency both use it.
  const std::string vence = Vencimiento("T300615");
  // A missing series would give an empty string, and dia below would throw when cutting it by
  // position. Fatal, because the cases are built from this date.
  ASSERT_EQ(vence.size(), 8u);
  // The server adds the day, so the end of a month or a year needs no care here.
  const auto otroDia = [&] {
    return Valor("select convert(char(8), dateadd(day, 1, fec_ven), 112) from estandar..MEMISION where serie = 'T300615'");
  };
  // Turns yyyymmdd into the form used by the refusal message: 20270115 becomes 15/01/2027.
  const auto dia = [](const std::string& f) { return f.substr(6, 2) + "/" + f.substr(4, 2) + "/" + f.substr(0, 4); };
  // Each refused case departs from the good one in a single condition: the maturity, the currency,
  // or an issue that has matured or was erased.
  const struct {
    const char* caso;
    std::string moneda, vence, serie;  // serie empty: refused
  } casos[] = {
      {"its issue", "02", vence, "T300615"},
      {"no issue of that maturity", "02", otroDia(), ""},
      {"an issue in another currency", "01", vence, ""},
      {"a matured issue", "02", Vencimiento("T261015"), ""},
      {"an erased issue", "02", Vencimiento("T280120"), ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    // Both currencies of the batch are the case's own, and the group's exchange rate is 1, so the
    // currency is the only thing that changes in the third case.
    auto alta = Ejecute("custodia",
                        "execute custodia..sp_alta_INT_LOTE @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=2, "
                        "@lote=null, @fecha='20261214', @estado_lot=null, @cod_mon_ori='" + k.moneda +
                            "', @cod_mon_con='" + k.moneda + "', @ultimo_asignado=null, @monto=null, @timestamp=0x0");
    ASSERT_EQ(Error(alta), "");
    const std::string lote = Valor("select max(lote) from custodia..INT_LOTE");
    ASSERT_EQ(Error(Ejecute("custodia",
                            "execute custodia..sp_alta_INT_LOTE_VALOR @nem_dep='ALDEB', @nem_suc='ALDEB', @lote=" + lote +
                                ", @cod_cta='000', @cod_sub='112', @consecutivo=null, @nem_emi='TESUS', @nem_ins='tbill', "
                                "@nem_tas=null, @fecha_pago=null, @fecha_vencim='" + k.vence + "', @proximo_pago=null, "
                                "@periodicidad=0, @tasa=4.25, @num_pagos=1, @denominacion=10000, @minimo=10000, "
                                "@monto_original=null, @monto_convertido=null, @tipo_cambio=1, @tip_cal='02', "
                                "@timestamp=0x0")),
              "");
    const std::string grupo = Valor("select max(consecutivo) from custodia..INT_LOTE_VALOR where lote=" + lote);
    // A first coupon number of 0 asks for no coupons, just as a 0 does for amortisations, so five
    // titles of 10000 are all that is made.
    ASSERT_EQ(Error(Genere(lote, grupo,
                           ",@primer_valor=1\r\n,@prefijo_valor='TB'\r\n,@sufijo_valor=''\r\n,@cant_valores=5\r\n"
                           ",@principal=10000\r\n,@primer_cupon=0\r\n,@prefijo_cupon=''\r\n,@sufijo_cupon=''\r\n"
                           ",@monto_cupon_1=0\r\n,@monto_cupon_2=0\r\n,@monto_cupon_3=0\r\n,@modo_incremento='I'"
                           "\r\n,@primer_amort=0\r\n,@prefijo_amort=''\r\n,@sufijo_amort=''\r\n,@monto_amort_1=0"
                           "\r\n,@monto_amort_2=0")),
              "");
    // Taken after the batch is filled and just before confirming, so any difference later is the
    // confirmation's work.
    const std::string custodia = Valor("select count(*) from custodia..INT_CUSTODIA");
    auto out = Ejecute("custodia", "execute custodia..sp_INT_ConfirmaLote\r\n@lote=" + lote +
                                       "\r\n,@llamada='e',@depositante=null,@sucursal=null\r\n,@usuario='CORREDOR'");
    if (!k.serie.empty()) {
      EXPECT_EQ(Error(out), "");
      // Five titles and no coupons, against the twelve coupons of the batch in
      // ConfirmationMakesCustodyOperationsAndTitles.
      EXPECT_EQ(TextoFilas(out.Resultado()), "0|1|1|5|0|Proceso de confirmación finalizado");
      // The join gives a row for each of the five titles; the grouping folds them into one, whose
      // face amount is 5 x 10000 = 50000.00.
      EXPECT_EQ(Valor("select rtrim(c.cod_emi), c.nem_emi, c.nem_ins, c.facial from custodia..INT_CUSTODIA c, "
                      "custodia..INT_TITULO t where t.lote=" + lote + " and c.operacion = t.operacion group by "
                      "c.cod_emi, c.nem_emi, c.nem_ins, c.facial"),
                k.serie + "|TESUS|tbill|50000.00");
      continue;
    }
    // The message must let a user find the cause: it names the batch, the group by its
    // consecutive, the issuer and instrument, and the maturity and currency that no issue met.
    const std::string mensaje = "No se pudo confirmar el lote " + lote + " porque su grupo de valores " + grupo +
                                " (TESUS tbill) no tiene una emisión activa y sin vencer que venza el " + dia(k.vence) +
                                " en la moneda " + k.moneda + "; ningún lote fue confirmado.";
    // As with a failed insertion, the refusal arrives both as a severe message and as a row with
    // code -1, but here there is no server message before it.
    EXPECT_EQ(Error(out), mensaje);
    EXPECT_EQ(TextoFilas(out.Resultado()), "-1|0|0|0|0|" + mensaje);
    // The batch stays open after the refusal, with no title or operation left in custody.
    EXPECT_EQ(Valor("select estado_lot from custodia..INT_LOTE where lote=" + lote), "I");
    EXPECT_EQ(Valor("select count(*) from custodia..INT_TITULO where lote=" + lote), "0");
    EXPECT_EQ(Valor("select count(*) from custodia..INT_CUSTODIA"), custodia);
  }
}

}  // namespace prueba_lotes_entrada_cpp
