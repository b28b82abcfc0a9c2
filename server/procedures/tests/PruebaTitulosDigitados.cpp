// The title-typing procedures on the demo data, called as the typing screen calls them.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_titulos_digitados_cpp {

class TitulosDigitados : public pruebas::PruebaConCarpeta {
 protected:
  // The 53 arguments of a title call with the variable ones given.
  static std::string Titulo(const std::string& proc, const std::string& num_tit, const std::string& num_cup,
                            const std::string& val_fa, const std::string& num_ant,
                            const std::string& num_ope = "202601207100") {
    return "execute marbo.." + proc + " @num_ope = '" + num_ope +
           "',@pue_ven = 'ALDEB',@suc_ven = 'ALDEB',@nem_emi = 'MHAC',@nem_ins = 'TP',@pue_com = 'DEPAL',"
           "@suc_com = 'DEPAL',@nem_ava = null,@tas_fac = 9.2,@precio  = 98.5,@perio   = 4,@fec_pla = null,"
           "@mon_liq = 1,@cus_sal = null,@sub_sal = null,@gar_rec = 0,@dia_rec = null,@ind_paq = 'N',"
           "@ind_flu = 'N',@ind_amo = 'N',@des_tit = '02',@ind_dev = 'N',@por_pre = 0,@nem_lug = 'DOREZ',"
           "@fec_int = '10/21/2026',@can_amo = 0,@fec_pri = '12/31/2025',@fec_emi = '01/11/2024',@num_tit = '" +
           num_tit + "',@num_amo = '000000000000',@num_cup = '" + num_cup +
           "',@con_ope = '001',@fec_ven = '01/21/2027',@val_fa  = " + val_fa +
           ",@con_dev = '000',@ind_exi = 'S',@ind_exe = 'N',@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',"
           "@cod_cta = '000',@cod_sub = '112',@ind_ext = null,@ind_imp = '0',@num_ent = '0000000000',"
           "@num_lot = '0000000000',@nom_rep = '',@nom_rev = '',@nom_cus = '',@est_tit = '000',@grabado = 0,"
           "@num_ant = '" + num_ant + "',@argt = 'KTL',@usuario = 'OPERADOR'";
  }
  static std::string Cupones(const std::string& num_tit, const std::string& vec_cup, const std::string& vec_con,
                             const std::string& vec_fec, const std::string& vec_val, const std::string& vec_exi,
                             int cuantos) {
    return "execute marbo..sp_CUPONES @num_ope = '202601207100',@num_tit = '" + num_tit + "',@vec_cup = '" +
           vec_cup + "',@con_ope = '001',@vec_con = '" + vec_con + "',@vec_fec = '" + vec_fec + "',@vec_val = '" +
           vec_val + "',@vec_exi = '" + vec_exi +
           "',@ind_exe = 'N',@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',@cod_sub = '112',@cuantos = " +
           std::to_string(cuantos) + ",@nem_emi = 'MHAC',@nem_ins = 'TP',@argt = 'KTL',@usuario = 'OPERADOR'";
  }
  std::string Renglones(const std::string& donde) {
    return Filas("select num_tit, num_cup, num_amo, conse, val_fa, convert(char(8), fec_ven, 112) from marbo..CETITULO "
                 "where num_ope = '202601207100' " + donde + " order by conse, num_tit, num_cup, num_amo");
  }
  std::string Digitados() {
    return Fila("marbo", "select tit_dig from CEOPEDEN where num_ope = '202601207100' and con_ope = 1");
  }
};

TEST_F(TitulosDigitados, ImpuestoIsinYSaldo) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CUST_extrae_impuesto 'F'"), "8.0000");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CUST_extrae_impuesto 'X'"), "-");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CUST_GeneraIsinTitulo 'OPERADOR','CETITULO','VORTA','KTL','202601207100'"), "0");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_CUST_GeneraIsinTitulo 'OPERADOR','CETITULO','VORTA','KTL','202601201600'"), "1");
  // Titles mode counts the title rows only; line mode the coupon lines (here one of 2300.00).
  EXPECT_EQ(Fila("marbo", "execute marbo..sp_Calcula_Saldo '202601207100','T','N','P','N'"), "300000.00");
  EXPECT_EQ(Fila("marbo", "execute marbo..sp_Calcula_Saldo '202601207100','C','N','P','N'"), "497700.00");
  EXPECT_EQ(Fila("marbo", "select sal_pen from CEOPENDI where num_ope = '202601207100'"), "497700.00");
  EXPECT_EQ(Fila("marbo", "execute marbo..sp_Calcula_Saldo '202601207100','T','N','P','N'"), "300000.00");
}

// A first save takes tit_dig + 1 and counts it; a re-save renumbers the title's rows and keeps
// the count; a number held for the issuer and instrument answers 100 and writes nothing.
TEST_F(TitulosDigitados, TituloNuevoRegrabadoYDuplicado) {
  auto out = Ejecute("marbo", Titulo("sp_Encabezado", "000000507103", "000000000000", "100000.00", "000000000000"));
  ASSERT_EQ(Errores(out), "");
  EXPECT_EQ(Digitados(), "3");
  EXPECT_EQ(Renglones("and num_tit = '000000507103'"), "000000507103|000000000000|000000000000|3|100000.00|20270121");
  EXPECT_EQ(Fila("marbo", "select convert(char(8), fec_pri, 112) from CEDETITU where num_ope = '202601207100'"),
            "20251231");

  EXPECT_EQ(Errores(Ejecute("marbo", Titulo("sp_Encabezado", "000000507111", "000000000000", "100000.00",
                                            "000000507101"))),
            "");
  EXPECT_EQ(Digitados(), "3");
  EXPECT_EQ(Renglones("and conse = 1"),
            "000000507111|000000000000|000000000000|1|100000.00|20270121;"
            "000000507111|000000000001|000000000000|1|2300.00|20261021");

  const std::string antes = Renglones("");
  for (const char* dup : {"000000507102", "000000507111"}) {
    SCOPED_TRACE(dup);
    EXPECT_EQ(Fila("marbo", Titulo("sp_Encabezado", dup, "000000000000", "100000.00", "000000000000")), "100");
  }
  // Another operation of the same issuer and instrument holds the number too.
  EXPECT_EQ(Fila("marbo", Titulo("sp_Encabezado", "000000507102", "000000000000", "100000.00", "000000000000",
                                 "202601201600")),
            "100");
  EXPECT_EQ(Renglones(""), antes);
  EXPECT_EQ(Digitados(), "3");
}

// A batch starting at "000" replaces the title's coupons; later batches add; each row carries
// the title's conse.
TEST_F(TitulosDigitados, CuponesPorLotes) {
  const std::string tit = "000000507102";
  ASSERT_EQ(Errores(Ejecute("marbo", Cupones(tit, "000000000001000000000002", "000001",
                                             "04/21/202607/21/2026", "000000000002300.00000000000002300.00", "SN", 2))),
            "");
  ASSERT_EQ(Errores(Ejecute("marbo", Cupones(tit, "000000000003", "002", "10/21/2026", "000000000002300.50", "S", 1))),
            "");
  EXPECT_EQ(Renglones("and num_tit = '" + tit + "' and num_cup <> '000000000000'"),
            "000000507102|000000000001|000000000000|2|2300.00|20260421;"
            "000000507102|000000000002|000000000000|2|2300.00|20260721;"
            "000000507102|000000000003|000000000000|2|2300.50|20261021");
  ASSERT_EQ(Errores(Ejecute("marbo", Cupones(tit, "000000000009", "000", "01/21/2027", "000000000000100.00", "S", 1))),
            "");
  EXPECT_EQ(Renglones("and num_tit = '" + tit + "' and num_cup <> '000000000000'"),
            "000000507102|000000000009|000000000000|2|100.00|20270121");
  // A vector past 255 characters arrives whole: 30 coupons in one call.
  std::string cup, con, fec, val, exi;
  for (int i = 1; i <= 30; ++i) {
    char b[16];
    std::snprintf(b, sizeof b, "%012d", i);
    cup += b;
    std::snprintf(b, sizeof b, "%03d", i - 1);
    con += b;
    fec += "10/21/2026";
    val += "000000000000010.00";
    exi += "S";
  }
  ASSERT_EQ(Errores(Ejecute("marbo", Cupones(tit, cup, con, fec, val, exi, 30))), "");
  EXPECT_EQ(Fila("marbo", "select count(*), sum(val_fa), max(num_cup) from CETITULO where num_ope = '202601207100' "
                          "and num_tit = '" + tit + "' and num_cup <> '000000000000'"),
            "30|300.00|000000000030");
}

// The delete moves the later titles (and their coupons) down one, lowers the count, writes the
// audit row; the last title takes the header with it.
TEST_F(TitulosDigitados, BorraTodoMantieneConseDenso) {
  const std::string borre = "execute marbo..sp_Borra_Todo @num_ope = '202601207100',@num_tit = '%s',@con_ope = '001',"
                            "@argt = 'KTL',@usuario = 'OPERADOR'";
  auto llamada = [&](const std::string& tit) {
    std::string s = borre;
    s.replace(s.find("%s"), 2, tit);
    return s;
  };
  const std::string digitadosAntes = Digitados();
  const std::string primero = Fila("marbo", "select num_tit from CETITULO where num_ope = '202601207100' and conse = 1 "
                                            "and num_cup = '000000000000'");
  EXPECT_EQ(Fila("marbo", llamada(primero)), "0");
  EXPECT_EQ(Digitados(), std::to_string(std::stoi(digitadosAntes) - 1));
  EXPECT_EQ(Fila("marbo", "select count(*) from CETITULO where num_ope = '202601207100' and num_tit = '" + primero + "'"),
            "0");
  EXPECT_EQ(Fila("marbo", "select min(conse), max(conse) from CETITULO where num_ope = '202601207100'"),
            "1|" + Digitados());
  EXPECT_EQ(Fila("bursatil", "select count(*) from GEBITACO where cod_pro = 'CETITULO' and datos like "
                             "'BORRAR num_ope=''202601207100'',num_tit=''" + primero + "''%'"),
            "1");
  EXPECT_EQ(Fila("marbo", llamada("000000999999")), "-");
  // Down to none: the header goes, the count stops at 0.
  for (std::string t; (t = Fila("marbo", "select min(num_tit) from CETITULO where num_ope = '202601207100'")) != "";)
    ASSERT_EQ(Fila("marbo", llamada(t)), "0") << t;
  EXPECT_EQ(Digitados(), "0");
  EXPECT_EQ(Fila("marbo", "select count(*) from CEDETITU where num_ope = '202601207100'"), "0");
}

// Amortisations take the title's conse like its coupons; a batch starting at "000" replaces them.
TEST_F(TitulosDigitados, AmortizacionesPorLotes) {
  auto amortice = [](const std::string& vec_amo, const std::string& vec_con, const std::string& vec_fec,
                     const std::string& vec_val, int cuantos) {
    return "execute marbo..sp_AMORTIZA @num_ope = '202601206400',@num_tit = '000000506400',@vec_amo = '" + vec_amo +
           "',@con_ope = '001',@vec_con = '" + vec_con + "',@vec_fec = '" + vec_fec + "',@vec_val = '" + vec_val +
           "',@ind_exe = 'N',@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',@cod_sub = '112',@cuantos = " +
           std::to_string(cuantos) + ",@nem_emi = 'MHAC',@nem_ins = 'TP',@argt = 'KTL',@usuario = 'OPERADOR'";
  };
  const std::string amortizaciones =
      "select num_amo, conse, val_fa, convert(char(8), fec_ven, 112) from marbo..CETITULO where num_ope = "
      "'202601206400' and num_amo <> '000000000000' order by num_amo";
  ASSERT_EQ(Errores(Ejecute("marbo", amortice("000000000001000000000002", "000001", "01/21/202601/21/2027",
                                              "000000000050000.00000000000050000.00", 2))),
            "");
  EXPECT_EQ(Filas(amortizaciones), "000000000001|1|50000.00|20260121;000000000002|1|50000.00|20270121");
  ASSERT_EQ(Errores(Ejecute("marbo", amortice("000000000007", "000", "01/21/2027", "000000000100000.00", 1))), "");
  EXPECT_EQ(Filas(amortizaciones), "000000000007|1|100000.00|20270121");
  // The title row is left alone.
  EXPECT_EQ(Fila("marbo", "select count(*) from CETITULO where num_ope = '202601206400' and num_amo = "
                          "'000000000000'"),
            "1");
}

// A coupon line saved anew takes the next conse and is counted; saved again under its recorded
// number it keeps its conse and the count.
TEST_F(TitulosDigitados, LineaDeCuponNuevaYRegrabada) {
  const std::string linea = "from CETITULO where num_ope = '202601200600'";
  ASSERT_EQ(Errores(Ejecute("marbo", Titulo("sp_Encabezado_Cupon", "000000600001", "000000000005", "100000.00",
                                            "000000000000", "202601200600"))),
            "");
  EXPECT_EQ(Fila("marbo", "select num_tit, num_cup, conse " + linea), "000000600001|000000000005|1");
  EXPECT_EQ(Fila("marbo", "select tit_dig from CEOPEDEN where num_ope = '202601200600'"), "1");
  ASSERT_EQ(Errores(Ejecute("marbo", Titulo("sp_Encabezado_Cupon", "000000600002", "000000000006", "100000.00",
                                            "000000600001", "202601200600"))),
            "");
  EXPECT_EQ(Fila("marbo", "select num_tit, num_cup, conse " + linea), "000000600002|000000000006|1");
  EXPECT_EQ(Fila("marbo", "select tit_dig from CEOPEDEN where num_ope = '202601200600'"), "1");
}

}  // namespace prueba_titulos_digitados_cpp
