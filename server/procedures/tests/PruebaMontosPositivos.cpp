// No amount of the wrong sign nor beyond its whole, on the demo data through the procedures as
// the screens call them: each refusal writes nothing, and beside it the same call with an amount
// above zero within its whole is accepted. Holders, accounts and positions with a balance stay.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_montos_positivos_cpp {

// Checks amounts by sending procedure calls as SQL text to the marbo and custodia databases and
// reading back both the answer and the stored rows. Free functions build the long calls with only
// the amount or a few values left open; the fixture's helpers run them and turn errors or rows
// into plain text to compare. Most tests read the stored state, walk a table of refused values
// comparing that state after each one, and end with an accepted call. The accepted call comes last
// because it changes the rows the refusals are measured against. The batch tests add a derived
// fixture that first creates the batch and group they work on.
class MontosPositivos : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages, without the last line's end.
  static std::string Error(const servidor::SalidaLote& out) {
    // An empty string means that no severe message came, which is how the tests assert success.
    // The emptiness check must precede back(), which is undefined on an empty string. One line end
    // is removed at most, so several messages keep the breaks between them.
    std::string s = Errores(out);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  // These two serve for queries and for procedures that answer with a row: the columns come back
  // joined by '|', so a single comparison covers the whole row, as in "0|100000.00".
  std::string Marbo(const std::string& sql) { return Fila("marbo", sql); }
  std::string Custodia(const std::string& sql) { return Fila("custodia", sql); }
};

// ---- direct transfers between depositants ----------------------------------------------------

// The 56-character entry of title 000000780501 of operation 202601207805 with its amount, as
// the by-ISIN screen packs it: the amount in 21 characters.
std::string EntradaIsin(const std::string& monto) {
  // The sign is split off so that the zeros can go between it and the digits; filling in front of
  // "-5000.00" would bury the minus inside the number.
  const bool negativo = monto[0] == '-';
  const std::string cifras = negativo ? monto.substr(1) : monto;
  // The fixed part is 35 characters (12 + 8 + 12 + 3) and the amount 21, which gives 56. For
  // "-5000.00" that is the sign, 21 - 7 - 1 = 13 zeros and "5000.00". The amount with its sign
  // must fit in 21 characters: the count is unsigned, so a longer one would wrap to a huge length
  // instead of going below zero.
  return "20260120780520260115000000780501001" + std::string(negativo ? "-" : "") +
         std::string(21 - cifras.size() - (negativo ? 1 : 0), '0') + cifras;
}

// Takes the amount as plain text, sign included, and leaves the packing to EntradaIsin, so a test
// can send values that a numeric type would reformat.
std::string TraspasoIsin(const std::string& monto) {
  std::string s = " exec marbo..sp_CUST_tri_traspaso  @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRAISI', "
                  "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
                  "@cod_est = '300', @hilera1 = '" + EntradaIsin(monto) + "'";
  // The call names 17 entry parameters. Only the first is filled and the rest go as null, in step
  // with @cuantos = '001'; a second entry would need both changed.
  for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s + ", @cuantos = '001', @observa = 'POR ISIN', @IdMotivo = 01";
}

// One row with two values: instructions and their details counted together, then the face value
// held under the operation. A refusal that left a row behind or moved a holding would change the
// text.
const char* const kInstrucciones7805 =
    "select (select count(*) from CETRADIR where num_ope = '202601207805') + (select count(*) from CETRADET where "
    "num_ope = '202601207805'), (select sum(val_fa) from CEMADETA where num_ope = '202601207805')";

// -5,000.00 would have grown the seller's holding and sent the buyer's below zero; 0.00 would
// have left a row of nothing.
TEST_F(MontosPositivos, TraspasoPorIsinDeCeroONegativo) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // The starting state is pinned as well as kept: with no instruction yet, any row found later
  // comes from this test's own calls.
  const std::string antes = Marbo(kInstrucciones7805);
  EXPECT_EQ(antes, "0|100000.00");
  const struct {
    const char* monto;
    const char* mensaje;
  } casos[] = {
      {"-5000.00", "El monto -5000.00 no es válido: debe ser mayor que cero."},
      {"0.00", "El monto 0.00 no es válido: debe ser mayor que cero."},
  };
  for (const auto& k : casos) {
    auto out = Ejecute("marbo", TraspasoIsin(k.monto));
    EXPECT_EQ(Error(out), k.mensaje) << k.monto;
    // A refused call must also return no result set, since an accepted one answers with a row
    // holding 0, and a caller that looks only at rows could take one for success.
    EXPECT_EQ(out.Resultado(), nullptr) << k.monto;
    EXPECT_EQ(Marbo(kInstrucciones7805), antes) << k.monto;
  }
  // Run after the refusals because it inserts the detail that the next line reads. That reading,
  // 5000.00, also shows that the zero-filled 21-character field is unpacked with its decimals in
  // place.
  EXPECT_EQ(Marbo(TraspasoIsin("5000.00")), "0");
  EXPECT_EQ(Marbo("select monto from CETRADET where num_ope = '202601207805'"), "5000.00");
}

// The amount is joined without quotes, so it reaches the procedure as a numeric literal; the
// caller must pass text that is valid as a number in SQL.
std::string TraspasoMacro(const std::string& monto) {
  return " exec marbo..sp_CUST_trd_traspaso  @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
         "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207802', @fec_ope = "
         "'20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 1, @monto_macro_sale = " + monto +
         ", @cupon = 0, @nem_ins = 'TP', @cod_est = '300', @ope_bol = null, @fec_bol = null, @observa = 'CESION', "
         "@IdMotivo = 02";
}

TEST_F(MontosPositivos, TraspasoDeMacrotituloDeCeroONegativo) {
  // An ASSERT, because the transfers below are sent for this same operation once it is marked; if
  // the marking fails, their answers would say nothing about amounts.
  ASSERT_EQ(Error(Ejecute("marbo", "exec marbo..sp_CUST_marca_todo  @num_ope = '202601207802', @fec_ope = "
                                   "'20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'CORREDOR'")),
            "");
  const std::string instruccion = "select count(*) from CETRADIR where num_ope = '202601207802'";
  // Zero is sent both as a decimal and as an integer literal. The message is searched for its
  // fixed words only, so the way the amount is printed is not part of this check.
  for (const char* monto : {"-100000.00", "0.00", "0"}) {
    auto out = Ejecute("marbo", TraspasoMacro(monto));
    EXPECT_NE(Error(out).find("debe ser mayor que cero"), std::string::npos) << monto;
    EXPECT_EQ(out.Resultado(), nullptr) << monto;
    EXPECT_EQ(Marbo(instruccion), "0") << monto;
  }
  // Too large an amount is refused in another form: a row with a non-zero first value, 1|305, and
  // not a severe message. It is therefore read as a row, where Error would not show the code.
  EXPECT_EQ(Marbo(TraspasoMacro("2000000.01")), "1|305");
  EXPECT_EQ(Marbo(TraspasoMacro("100000.00")), "0");
  EXPECT_EQ(Marbo("select monto from CETRADIR where num_ope = '202601207802'"), "100000.00");
}

// ---- entry batches ---------------------------------------------------------------------------

class LotesMontos : public MontosPositivos {
 protected:
  // A new open batch of DEPAL with one group maturing 15/11/2028 that amortises in 2027 and at
  // maturity; the batch and the group.
  std::pair<std::string, std::string> LoteConGrupo() {
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
    // used in a function that returns one. A failure here is recorded and the helper carries on,
    // so later failures in the same test may only follow from this one.
    EXPECT_EQ(Error(Ejecute("custodia",
                            "execute custodia..sp_alta_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, "
                            "@fecha='20261214', @cod_mon_ori='02', @cod_mon_con='02', @timestamp=0x0, "
                            "@sistema='VORTA', @cod_pro='CIMAVALO', @usuario='DEPOSITA', @nem_emp='DEPAL'")),
              "");
    // The new batch is taken to be the one with the highest number, so this must be read straight
    // after the creation, before another batch is added.
    const std::string lote = Custodia("select max(lote) from INT_LOTE");
    // The dates and counts must agree: payments twice a year from 15/05/2027 to 15/11/2028 are the
    // 4 of @num_pagos, and yearly amortisations from 15/11/2027 to maturity are two, matching
    // @monto_amort_1 and @monto_amort_2 in Genere.
    EXPECT_EQ(Error(Ejecute("custodia",
                            "execute custodia..sp_alta_INT_LOTE_VALOR @nem_dep='DEPAL', @nem_suc='DEPAL', @lote=" + lote +
                                ", @cod_cta='000', @cod_sub='187', @nem_emi='TESUS', @nem_ins='bono$', "
                                "@fecha_pago='20261115', @fecha_vencim='20281115', @proximo_pago='20270515', "
                                "@periodicidad=2, @tasa=6, @num_pagos=4, @denominacion=1000, @minimo=1000, "
                                "@tipo_cambio=1, @tip_cal='02', @fecha_amortizacion='20271115', @perio_amor=1, "
                                "@timestamp=0x0")),
              "");
    return {lote, Custodia("select max(consecutivo) from INT_LOTE_VALOR where lote=" + lote)};
  }
  // Both amounts are spliced in as SQL text, so a case can replace the whole amortisation part; by
  // default there is none. The raw output is returned so that the caller can check for errors
  // before reading the stored amounts with Montos.
  servidor::SalidaLote Genere(const std::pair<std::string, std::string>& g, const std::string& principal,
                              const std::string& amortizaciones = "@primer_amort=0, @monto_amort_1=0, "
                                                                  "@monto_amort_2=0") {
    return Ejecute("custodia", "execute custodia..sp_INT_AgregueValoresTemporal @lote=" + g.first +
                                   ", @consecutivo=" + g.second + ", @primer_valor=1, @prefijo_valor='LM', "
                                   "@sufijo_valor='', @cant_valores=1, @principal=" + principal +
                                   ", @primer_cupon=1, @prefijo_cupon='', @sufijo_cupon='', @monto_cupon_1=30, "
                                   "@monto_cupon_2=30, @monto_cupon_3=30, @modo_incremento='I', @prefijo_amort='AM', "
                                   "@sufijo_amort='', " + amortizaciones + ", @relleno='0', @llamada='e'");
  }
  // Gives the group's amount, the batch's amount and the number of temporary titles. The titles
  // are counted for the whole batch, which equals the group's count only because LoteConGrupo puts
  // one group in each batch.
  std::string Montos(const std::pair<std::string, std::string>& g) {
    return Custodia("select v.monto_original, l.monto, (select count(*) from INT_TMP_TITULO t where t.lote = l.lote) "
                    "from INT_LOTE_VALOR v, INT_LOTE l where l.lote = v.lote and v.lote=" + g.first +
                    " and v.consecutivo=" + g.second);
  }
};

// A value of -60,000.00 would have become a custody operation of -60,000.00.
TEST_F(LotesMontos, ValorDeCeroONegativo) {
  const auto g = LoteConGrupo();
  // Each amortisation case isolates one rule. In the third, -500 + 1500 equals the principal of
  // 1000, so only the sign can refuse it; in the fourth both amounts are above zero and only their
  // sum, 1200, is too large.
  const struct {
    const char* principal;
    const char* amortizaciones;
    const char* mensaje;
  } casos[] = {
      {"-60000.00", "@primer_amort=0", "El monto -60000.00 no es válido: debe ser mayor que cero."},
      {"0", "@primer_amort=0", "El monto 0.00 no es válido: debe ser mayor que cero."},
      {"1000", "@primer_amort=1, @monto_amort_1=-500, @monto_amort_2=1500",
       "El monto -500.00 no es válido: debe ser mayor que cero."},
      {"1000", "@primer_amort=1, @monto_amort_1=600, @monto_amort_2=600",
       "El monto 1200.00 excede el principal del título (1000.00)."},
  };
  for (const auto& k : casos) {
    auto out = Genere(g, k.principal, k.amortizaciones);
    EXPECT_EQ(Error(out), k.mensaje) << k.principal << " " << k.amortizaciones;
    // The same group serves all the cases, so this also confirms that the next one starts from an
    // empty batch.
    EXPECT_EQ(Montos(g), "0.00|0.00|0") << k.principal << " " << k.amortizaciones;
  }
  ASSERT_EQ(Error(Genere(g, "60000.00")), "");
  EXPECT_EQ(Montos(g), "60000.00|60000.00|1");
}

// Removing the two amortisation titles of a 1,000.00 value takes nothing from the amounts they
// never added to: the title still enters custody with its 1,000.00.
TEST_F(LotesMontos, BorrarAmortizacionesNoRestaLoQueNoSumaron) {
  const auto g = LoteConGrupo();
  ASSERT_EQ(Error(Genere(g, "1000", "@primer_amort=1, @monto_amort_1=500, @monto_amort_2=500")), "");
  // Three titles, the value and its two amortisations, yet the amounts are 1000.00 and not
  // 2000.00: amortisations divide the principal and are not added to it.
  EXPECT_EQ(Montos(g), "1000.00|1000.00|3");
  // The numbers are built from the prefix AM given in Genere and the counter filled with zeros to
  // ten digits, so changing the prefix or the fill there breaks these deletions.
  for (const char* titulo : {"AM0000000001", "AM0000000002"})
    EXPECT_EQ(Custodia("execute custodia..sp_baja_INT_TMP_TITULO @lote=" + g.first + ", @consecutivo=" + g.second +
                       ", @num_titulo='" + titulo + "', @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', "
                       "@nem_emp='DEPAL', @usuario='DEPOSITA', @llamada='e'"),
              "0|Título eliminado")
        << titulo;
  EXPECT_EQ(Montos(g), "1000.00|1000.00|1");
  const std::string confirme = "execute custodia..sp_INT_ConfirmaLote @lote=" + g.first + ", @usuario='DEPOSITA'";
  // Only the first four values of the answer are compared; the rest of the row is left out of the
  // check.
  EXPECT_EQ(Custodia(confirme).substr(0, 8), "0|1|1|1|");
  // The title's custody operation is found through its batch, and the face value is then read from
  // the position itself, so the check covers what was booked and not only the batch's totals.
  EXPECT_EQ(Custodia("select c.facial from INT_CUSTODIA c where c.operacion = (select min(t.operacion) from "
                     "INT_TITULO t where t.lote = " + g.first + ")"),
            "1000.00");
  // The control: removing the title itself lowers them, once its amortisations went before it (they
  // are parts of its principal: none stands without it).
  const auto otro = LoteConGrupo();
  // A second batch is needed because the first has already been confirmed into custody.
  ASSERT_EQ(Error(Genere(otro, "1000", "@primer_amort=1, @monto_amort_1=500, @monto_amort_2=500")), "");
  const auto baja = [&otro](const char* titulo) {
    return "execute custodia..sp_baja_INT_TMP_TITULO @lote=" + otro.first + ", @consecutivo=" + otro.second +
           ", @num_titulo='" + titulo + "', @timestamp=0x0, @llamada='e'";
  };
  // Taking the title out first would leave amortisations of 500 + 500 = 1000.00 against titles of
  // 0.00, so it is refused and all three titles stay.
  EXPECT_EQ(Error(Ejecute("custodia", baja("LM0000000001"))),
            "Las amortizaciones del grupo de valores " + otro.second + " del lote " + otro.first +
                " suman 1000.00, más que sus títulos (0.00).");
  EXPECT_EQ(Montos(otro), "1000.00|1000.00|3");
  // The order matters: both amortisations go first, and only then can the title be removed,
  // bringing group and batch down to zero.
  for (const char* titulo : {"AM0000000001", "AM0000000002", "LM0000000001"})
    EXPECT_EQ(Custodia(baja(titulo)), "0|Título eliminado") << titulo;
  EXPECT_EQ(Montos(otro), "0.00|0.00|0");
}

// ---- a purchase's distribution ---------------------------------------------------------------

std::string Linea(const std::string& llave, const char* operacion, const char* cantidad, const char* facial,
                  const char* cuenta = "000112") {
  // The key is sent without quotes so that it can be NULL for the first line of a distribution, or
  // the number answered by that line for the ones after it. The account fills both @cuenta and
  // @anterior.
  return std::string("execute custodia..sp_INT_Alta_INT_DENOMINACIONES\r\n@llave=") + llave + "\r\n,@operacion='" +
         operacion + "'\r\n,@cantidad=" + cantidad + "\r\n,@facial=" + facial + "\r\n,@cuenta='" + cuenta +
         "'\r\n,@custodia='CUSLI'\r\n,@subcustodia='CUSLI'\r\n,@exento='N'\r\n,@existe='S'\r\n,@pue_com='ALDEB'"
         "\r\n,@suc_com='ALDEB'\r\n,@vendido=0\r\n,@anterior='" + cuenta + "'\r\n,@est_asi='A'";
}

// A purchase of 2,000.00 (operation 000260001008) is not distributed as 100 x 1,000.00, nor in
// lines of no titles or of no face value.
TEST_F(MontosPositivos, DistribucionDeCompraDentroDeSuFacial) {
  const std::string lineas = "select count(*) from INT_DENOMINACIONES_TMP where operacion = '000260001008'";
  // The limit applies to quantity times face value, 100 x 1000.00 = 100000.00 in the first case. A
  // quantity of zero or less has its own message, distinct from that for a face value of zero or
  // less.
  const struct {
    const char* cantidad;
    const char* facial;
    const char* mensaje;
  } casos[] = {
      {"100", "1000.00", "El monto 100000.00 excede el facial de la compra que queda por distribuir (2000.00)."},
      {"1", "0.00", "El monto 0.00 no es válido: debe ser mayor que cero."},
      {"1", "-1000.00", "El monto -1000.00 no es válido: debe ser mayor que cero."},
      {"0", "1000.00", "La cantidad de títulos de la línea debe ser mayor que cero."},
      {"-2", "1000.00", "La cantidad de títulos de la línea debe ser mayor que cero."},
  };
  for (const auto& k : casos) {
    auto out = Ejecute("custodia", Linea("NULL", "000260001008", k.cantidad, k.facial));
    EXPECT_EQ(Error(out), k.mensaje) << k.cantidad << " x " << k.facial;
    EXPECT_EQ(Custodia(lineas), "0") << k.cantidad << " x " << k.facial;
  }
  const std::string primera = Filas(Linea("NULL", "000260001008", "1", "1000.00"));
  // Must stop the test on failure: the key is whatever follows "0|", and cutting it from a refused
  // call's answer would give the later lines a meaningless key, or throw if the text were shorter
  // than two characters.
  ASSERT_EQ(primera.substr(0, 2), "0|");
  const std::string llave = primera.substr(2);
  // A second line past what is left is refused alone; the first stays.
  EXPECT_EQ(Error(Ejecute("custodia", Linea(llave, "000260001008", "2", "1000.00", "000344"))),
            "El monto 3000.00 excede el facial de la compra que queda por distribuir (2000.00).");
  // The limit is inclusive: the 1000.00 already stored plus this 1000.00 make exactly 2000.00,
  // whereas the refused line would have made 1000.00 + 2 x 1000.00 = 3000.00. The same key comes
  // back, so both lines belong to one distribution.
  EXPECT_EQ(Filas(Linea(llave, "000260001008", "1", "1000.00", "000344")), "0|" + llave);
  EXPECT_EQ(Custodia(lineas), "2");
}

// A line of no face value stored under the key covers nothing: the preprocessing answers, it
// never divides by it.
TEST_F(MontosPositivos, UnaLineaDeCeroGuardadaNoDetieneElServidor) {
  const std::string primera = Filas(Linea("NULL", "000260001000", "3", "1000.00"));
  ASSERT_EQ(primera.substr(0, 2), "0|");
  const std::string llave = primera.substr(2);
  // Written straight to the table because the procedure that adds lines refuses a face value of
  // zero, as the test above shows.
  ASSERT_EQ(Error(Ejecute("custodia", "update INT_DENOMINACIONES_TMP set facial = 0 where llave = " + llave)), "");
  const std::string preproceso = "execute custodia..sp_EST_PreProcesaVentas\r\n@llave=" + llave +
                                 "\r\n,@operacion='000260001000'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'";
  EXPECT_EQ(Error(Ejecute("custodia", preproceso)),
            "La oferta de venta 000260001120 no queda cubierta por la distribución.");
  // Putting the face value back and repeating the very same call shows that the zero alone caused
  // the refusal: the sale offer is now covered with 2 titles of 1000.00 from account 000112.
  ASSERT_EQ(Error(Ejecute("custodia", "update INT_DENOMINACIONES_TMP set facial = 1000 where llave = " + llave)), "");
  EXPECT_EQ(Filas(preproceso), "1||||||;1|000112|2|1000.00|000260001120|CUSLI|CUSLI");
}

// ---- typed titles ----------------------------------------------------------------------------

std::string Encabezado(const std::string& valFa) {
  // Everything but the face value is fixed, so a refusal can be put down to that value. The dates
  // in this call go as month/day/year, unlike the year-first form of the transfer calls.
  return "execute marbo..sp_Encabezado @num_ope = '202601200400',@pue_ven = 'ALDEB',@suc_ven = 'ALDEB',"
         "@nem_emi = 'MHAC',@nem_ins = 'TP$',@pue_com = 'DEPAL',@suc_com = 'DEPAL',@nem_ava = null,@tas_fac = 5.52,"
         "@precio = 99.25,@perio = 2,@fec_pla = null,@mon_liq = 2,@cus_sal = null,@sub_sal = null,@gar_rec = 0,"
         "@dia_rec = null,@ind_paq = 'N',@ind_flu = 'N',@ind_amo = 'N',@des_tit = '02',@ind_dev = 'N',@por_pre = 0,"
         "@nem_lug = 'DOREZ',@fec_int = '11/11/2026',@can_amo = 0,@fec_pri = '12/31/2025',@fec_emi = '05/12/2024',"
         "@num_tit = '000000040001',@num_amo = '000000000000',@num_cup = '000000000000',@con_ope = '001',"
         "@fec_ven = '05/23/2027',@val_fa = " + valFa + ",@con_dev = '000',@ind_exi = 'S',@ind_exe = 'N',"
         "@cus_ent = 'QVD',@sub_ent = 'QVD',@cod_cta = '000',@cod_sub = '597',@ind_ext = null,@ind_imp = '0',"
         "@num_ent = '0000000000',@num_lot = '0000000000',@nom_rep = '',@nom_rev = '',@nom_cus = '',"
         "@est_tit = '000',@grabado = 0,@num_ant = '000000000000',@argt = 'KTL',@usuario = 'OPERADOR'";
}

// Operation 202601200400 is one title of 4,000.00: a header of 9,000,000.00 is refused, and so
// is one of nothing.
TEST_F(MontosPositivos, TituloDigitadoDentroDeSuDenominacion) {
  // Pairs the titles stored with the denomination's own counter of typed titles, so a refusal that
  // raised the counter without storing a title would still be noticed.
  const std::string digitado = "select count(*), (select tit_dig from CEOPEDEN where num_ope = '202601200400') "
                               "from CETITULO where num_ope = '202601200400'";
  const std::string antes = Marbo(digitado);
  EXPECT_EQ(antes, "0|0");
  // 4000.01 is one hundredth above the denomination and is refused, while 4000.00 is accepted
  // after the loop: the limit itself is allowed.
  const struct {
    const char* valFa;
    const char* mensaje;
  } casos[] = {
      {"9000000.00", "El monto 9000000.00 excede el facial de la denominación (4000.00)."},
      {"4000.01", "El monto 4000.01 excede el facial de la denominación (4000.00)."},
      {"0", "El monto 0.00 no es válido: debe ser mayor que cero."},
      {"-4000.00", "El monto -4000.00 no es válido: debe ser mayor que cero."},
  };
  for (const auto& k : casos) {
    auto out = Ejecute("marbo", Encabezado(k.valFa));
    EXPECT_EQ(Error(out), k.mensaje) << k.valFa;
    EXPECT_EQ(out.Resultado(), nullptr) << k.valFa;
    EXPECT_EQ(Marbo(digitado), antes) << k.valFa;
  }
  EXPECT_EQ(Marbo(Encabezado("4000.00")), "0");
  EXPECT_EQ(Marbo(digitado), "1|1");
}

// ---- a pending operation's denominations and a delivered title's accounts ---------------------

std::string Denomina(const char* cantidad, const char* valor) {
  // The date is worked out by the server as 40 days from today, so the call does not go stale as
  // time passes. It passes through a variable because an execute argument cannot be an expression.
  // Quantity and value are fixed-width text of 4 and 18 characters, and a minus sign takes the
  // place of one leading zero.
  return std::string("declare @f char(8) select @f = convert(char(8), dateadd(day, 40, getdate()), 112) "
                     "execute marbo..sp_Denomina @num_ope ='202601206100',@vec_con ='001',@vec_can ='") +
         cantidad + "',@vec_val ='" + valor + "',@tit_dig ='0000',@vec_cus ='CUSLI',@vec_sub ='CUSLI',"
         "@vec_cta ='000',@vec_sta ='112',@vec_exe ='N',@vec_exi ='S',@cuantos =1,@argt = 'KTL',"
         "@usuario = 'OPERADOR',@fecha = @f,@ciclo =1";
}

// Operation 202601206100 is of 100,000.00: its denominations add up to no more, each of titles
// and a face value above zero.
TEST_F(MontosPositivos, DenominacionesDentroDeLaOperacion) {
  const std::string lineas = "select count(*) from CEOPEDEN where num_ope = '202601206100'";
  const std::string antes = Marbo(lineas);
  // The operation's limit is checked on the product: 3 x 50000.00 = 150000.00 is too much, while
  // the 2 x 50000.00 = 100000.00 sent after the loop fills it exactly.
  const struct {
    const char* cantidad;
    const char* valor;
    const char* mensaje;
  } casos[] = {
      {"0003", "000000000050000.00", "El monto 150000.00 excede el facial de la operación (100000.00)."},
      {"0001", "000000000000000.00", "El monto 0.00 no es válido: debe ser mayor que cero."},
      {"0001", "-00000000050000.00", "El monto -50000.00 no es válido: debe ser mayor que cero."},
      {"0000", "000000000050000.00", "La cantidad de títulos de la denominación debe ser mayor que cero."},
  };
  for (const auto& k : casos) {
    auto out = Ejecute("marbo", Denomina(k.cantidad, k.valor));
    EXPECT_EQ(Error(out), k.mensaje) << k.cantidad << " x " << k.valor;
    EXPECT_EQ(Marbo(lineas), antes) << k.cantidad << " x " << k.valor;
  }
  EXPECT_EQ(Error(Ejecute("marbo", Denomina("0002", "000000000050000.00"))), "");
  EXPECT_EQ(Marbo("select can_tit, val_fa from CEOPEDEN where num_ope = '202601206100'"), "2|50000.00");
}

std::string Aprobacion(const std::string& hileras, const char* cuantos) {
  // The entries go one after another in @hilera1 with no separator, each of 24 characters: six
  // digits for the account and an amount of 18. @cuantos must match the number of entries packed.
  return " exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
         "@empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', "
         "@cod_sub = '112', @num_tit = '000000760101', @conse = '001', @monto = 000000000000005000.00, @cuantos = " +
         std::string(cuantos) + ", @hilera1 = '" + hileras + "', @hilera2 = null, @hilera3 = null, @hilera4 = null, "
         "@hilera5 = null";
}

// A delivered title of 5,000.00 is not booked to an account with nothing beside one with all.
TEST_F(MontosPositivos, EntregaSinLineasDeCero) {
  const std::string distribucion = "select count(*) from CEDISENT where num_ope = '202601207601'";
  // The two amounts, 5000.00 and 0.00, do add up to the title, so the total cannot be the reason
  // for the refusal; the empty line is. It arrives as a row starting with 1, not as a severe
  // message.
  EXPECT_EQ(Marbo(Aprobacion("000240000000000005000.00001039000000000000000.00", "002")),
            "1|La distribución de cuentas no es válida");
  EXPECT_EQ(Marbo(distribucion), "0");
  // 3000.00 + 2000.00 gives the same total with no empty line, and one row is stored for each
  // account.
  EXPECT_EQ(Marbo(Aprobacion("000240000000000003000.00001039000000000002000.00", "002")), "0|");
  EXPECT_EQ(Marbo(distribucion), "2");
}

// ---- what holds a balance stays ----------------------------------------------------------------

const std::string kAuditoria = ", @sistema='VORTA', @cod_pro='CIMAACCI', @nem_emp='KTL', @usuario='DIRECTOR'";

// L000000012 holds 121,000 shares of ALIMS: deleting it would drop them from the issuer's book.
TEST_F(MontosPositivos, AccionistaConAccionesNoSeElimina) {
  // Kept before the attempt so that a refusal that had already removed the holder's issuer links
  // would show, even though the holder's own row survived.
  const std::string enlaces = Marbo("select count(*) from CACCIEMI where num_acc = 'L000000012'");
  auto out = Ejecute("marbo", "execute marbo..sp_Baja_CACCIONI @num_acc='L000000012'" + kAuditoria);
  EXPECT_EQ(Error(out),
            "El accionista L000000012 tiene 121000 acciones de ALIMS en el libro de accionistas, no puede eliminarse.");
  EXPECT_EQ(Marbo("select count(*) from CACCIONI where num_acc = 'L000000012'"), "1");
  EXPECT_EQ(Marbo("select count(*) from CACCIEMI where num_acc = 'L000000012'"), enlaces);
  // The shares are the sum of the holder's movements, kept in the other database, and must still
  // match the 121000 quoted in the message.
  EXPECT_EQ(Custodia("select sum(cantidad) from ACC_MOVIMIENTO where num_acc = 'L000000012'"), "121000");
  // A holder with nothing in the book (nor links) goes.
  EXPECT_EQ(Marbo("execute marbo..sp_Baja_CACCIONI @num_acc='A000000056'" + kAuditoria), "0|Registro eliminado");
}

// An account that holds titles in custody and a position with face value are not deleted through
// their generic deletions; an account that holds nothing is.
TEST_F(MontosPositivos, CuentaYPosicionConSaldoNoSeEliminan) {
  auto cuenta = Ejecute("marbo", "execute marbo..sp_baja_CECUENTA @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', "
                                 "@cod_sub='505'");
  EXPECT_EQ(Error(cuenta), "La cuenta tiene saldo en custodia; no puede eliminarse.");
  EXPECT_EQ(Marbo("select count(*) from CECUENTA where nem_dep='ALDEB' and nem_suc='ALDEB' and cod_cta='000' and "
                  "cod_sub='505'"),
            "1");
  // The query writes the deletion call itself from the stored position, so every key value matches
  // the row exactly. The custodian is a number and has to be converted before it can be joined to
  // text; the doubled quotes become the quotes around each value.
  const std::string posicion = Custodia(
      "select top 1 'execute custodia..sp_baja_INT_CUSTODIA @nem_dep=''' + nem_dep + ''', @nem_suc=''' + nem_suc + "
      "''', @cod_cta=''' + cod_cta + ''', @cod_sub=''' + cod_sub + ''', @cod_custodio=' + convert(varchar(10), "
      "cod_custodio) + ', @num_cuenta=''' + num_cuenta + ''', @nem_emi=''' + nem_emi + ''', @nem_ins=''' + nem_ins + "
      "''', @cod_emi=''' + cod_emi + ''', @operacion=''' + operacion + '''' from INT_CUSTODIA where operacion = "
      "'202600000077'");
  // With no position found there would be no call to run, and the check below would be about
  // nothing.
  ASSERT_NE(posicion, "-");
  EXPECT_EQ(Error(Ejecute("custodia", posicion)), "La posición tiene saldo en custodia; no puede eliminarse.");
  EXPECT_EQ(Custodia("select count(*) from INT_CUSTODIA where operacion = '202600000077'"), "1");
  // The control: an account without holdings.
  const std::string vacia = Marbo(
      "select top 1 k.cod_sub from CECUENTA k where k.nem_dep = 'ALDEB' and k.nem_suc = 'ALDEB' and k.cod_cta = '000' "
      "and not exists (select 1 from CEMADETA d, CEMAENCA e where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and "
      "e.nem_dep = k.nem_dep and e.nem_suc = k.nem_suc and d.cod_cta = k.cod_cta and d.cod_sub = k.cod_sub) and not "
      "exists (select 1 from custodia..INT_CUSTODIA p where p.nem_dep = k.nem_dep and p.nem_suc = k.nem_suc and "
      "p.cod_cta = k.cod_cta and p.cod_sub = k.cod_sub) order by k.cod_sub");
  // The account chosen has no holdings in either database, marbo's detail rows being tied to their
  // depositant through the header. Ordering by subaccount makes the choice the same on each run
  // over the same data.
  ASSERT_NE(vacia, "-");
  EXPECT_EQ(Error(Ejecute("marbo", "execute marbo..sp_baja_CECUENTA @nem_dep='ALDEB', @nem_suc='ALDEB', "
                                   "@cod_cta='000', @cod_sub='" + vacia + "'")),
            "");
  EXPECT_EQ(Marbo("select count(*) from CECUENTA where nem_dep='ALDEB' and cod_cta='000' and cod_sub='" + vacia + "'"),
            "0");
}

}  // namespace prueba_montos_positivos_cpp
