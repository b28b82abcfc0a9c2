// Repo in account on the demo data: the valuation's exact arithmetic, the currency factor, the
// custody balance that may be contributed, and the look-ups of the screen with their filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/dialect/NumeroExacto.h"

namespace prueba_reporto_cuenta_cpp {

class ReportoCuenta : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
};

TEST(NumeroExacto, RedondeaLaMitadLejosDeCeroYLeeSoloNumeros) {
  using servidor::NumeroExacto;
  const struct {
    const char* texto;
    int decimales;
    const char* esperado;
  } casos[] = {{"1.005", 2, "1.01"}, {"-1.005", 2, "-1.01"}, {"1.004999", 2, "1.00"}, {"0.5", 0, "1"},
               {"-0.05", 1, "-0.1"}, {"12", 3, "12.000"},  {" 7.25 ", 1, "7.3"},     {"+3", 0, "3"}};
  for (const auto& k : casos) EXPECT_EQ(NumeroExacto::Lea(k.texto)->Texto(k.decimales), k.esperado) << k.texto;
  for (const char* malo : {"", "1,5", "abc", "1.2.3", "-", "1e5"}) EXPECT_FALSE(NumeroExacto::LeaTexto(malo)) << malo;
  EXPECT_EQ((*NumeroExacto::Lea("0.1") + *NumeroExacto::Lea("0.2")).Texto(17), "0.30000000000000000");
}

// c1 valued, c3 margin, c7 compliance, c5 the contribution's value, c6 the valuation price.
TEST_F(ReportoCuenta, ValoracionExactaComoLaTabla) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert into ISINESREPORTOCUENTA (isin, nem_emi, nem_ins, serie, cenac, origen, cod_mon, "
                            "moneda_val, TipoCartera) values ('KTPRUEBA0001', 'PRUEB', 'P1', 'S1', 'DOREZ', 'LOCAL', "
                            "'01', '01', 'GOB') "
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'P1', 'S1', '20261214', 99.1) "
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'P1', 'S1', '20261215', 50) "
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'P1', 'S2', '20261213', 98.5) "
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'P1', 'S3', '20261210', 99.123457)")),
            "");
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert into ISINESREPORTOCUENTA (isin, nem_emi, nem_ins, serie, cenac, origen, cod_mon, "
                            "moneda_val, TipoCartera) values ('KTPRUEBA0002', 'PRUEB', 'P1', 'S2', 'DOREZ', 'LOCAL', "
                            "'02', '01', 'GOB') insert into ISINESREPORTOCUENTA (isin, nem_emi, nem_ins, serie, cenac, "
                            "origen, cod_mon, moneda_val, TipoCartera) values ('KTPRUEBA0003', 'PRUEB', 'P1', 'S3', "
                            "'DOREZ', 'LOCAL', '01', '01', 'GOB')")),
            "");
  const struct {
    const char *serie, *moneda, *monto, *fila;
  } casos[] = {
      {"S1", "'01'", "1000000.00",
       "991000.00|99.10000000|49550.00|5.00000000|921630.00|92.16300000|19820.00|2.00000000"},
      {"S2", "'USD'", "500000.00",
       "248835625.00|98.50000000|12441781.25|5.00000000|231417131.25|91.60500000|4976712.50|2.00000000"},
      {"S3", "'01'", "333.33", "330.41|99.12345700|16.52|5.00000000|307.28|92.18481501|6.61|2.00000000"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.serie);
    EXPECT_EQ(Fila("custodia", std::string("exec custodia..sp_ValorizaReportoCuenta @Emisor = 'PRUEB', "
                                           "@Instrumento = 'P1', @Serie = '") +
                                   k.serie + "', @Moneda = " + k.moneda + ", @MonedaVal = 'KTC', @Monto = " + k.monto),
              k.fila);
  }
  // No price on or before today, or an amount that is no number: no row.
  EXPECT_EQ(Fila("custodia", "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'PRUEB', @Instrumento = 'P1', "
                             "@Serie = 'S9', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 100.00"),
            "-");
  EXPECT_EQ(Fila("custodia", "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'PRUEB', @Instrumento = 'P1', "
                             "@Serie = 'S1', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 'mil'"),
            "-");
  // A float written in is its value; a valuation beyond the balances' numeric(18,2) is refused,
  // never a wrapped figure.
  EXPECT_EQ(Fila("custodia", "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'PRUEB', @Instrumento = 'P1', "
                             "@Serie = 'S1', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 1e6"),
            "991000.00|99.10000000|49550.00|5.00000000|921630.00|92.16300000|19820.00|2.00000000");
  const auto enorme = Ejecute("custodia", "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'PRUEB', @Instrumento = "
                                          "'P1', @Serie = 'S1', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 1e35");
  EXPECT_EQ(Errores(enorme), "La valoración de 100000000000000000000000000000000000.00 "
                             "(99100000000000000000000000000000000.00) excede el mayor monto que se guarda "
                             "(9999999999999999.99).\n");
  ASSERT_NE(enorme.Resultado(), nullptr);
  EXPECT_EQ(enorme.Resultado()->Filas(), 0u);
  EXPECT_EQ(Errores(Ejecute("custodia", "delete ISINESREPORTOCUENTA where nem_emi = 'PRUEB' "
                                        "delete estandar..VEPREMER where nemo_emi = 'PRUEB'")),
            "");
}

TEST_F(ReportoCuenta, FactorSaldoYDatosDelIsin) {
  const struct {
    const char *sql, *fila;
  } casos[] = {
      {"exec custodia..sp_ExtraeFactorTipoCambio @monIns = '02', @monVal = 'KTC'", "0|505.250000"},
      {"exec custodia..sp_ExtraeFactorTipoCambio @monIns = 'USD', @monVal = 'USD'", "0|1.000000"},
      {"exec custodia..sp_ExtraeFactorTipoCambio @monIns = '09', @monVal = 'KTC'", "1|"},
      {"exec custodia..sp_DatosIsinReportoCta 'KTMHAC078107','TRA'",
       "T780781|MHAC|TP|DOREZ|A|01|LOCAL|01|KTC|GOB"},
      {"exec custodia..sp_DatosIsinReportoCta 'KTBCCE012597','DEV'", ""},
      {"exec custodia..sp_DatosIsinReportoCta 'XSBMUN017407','DEV'",
       "IBRD290710|BMUND|bono$|EUROC|A|02|EXTERNO|02|USD|EXT"},
      // The holding, and what of it is free: less what is in repo from the account (entry 100
      // holds 40,000.00; entry 111 30,000.00, its return waiting included).
      {"exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
       "@isin = 'KTMHAC078107'",
       "ALDEB|021010000005052|KTMHAC078107|100000.00|60000.00"},
      {"exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
       "@isin = 'KTMHAC011488'",
       "ALDEB|021010000005052|KTMHAC011488|50000.00|20000.00"},
      {"exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
       "@isin = 'KTBCCE012597'",
       ""},
      {"exec custodia..sp_Extrae_TiposSaldos", "AP - APORTES"},
  };
  for (const auto& k : casos) EXPECT_EQ(Filas(k.sql, 1), k.fila) << k.sql;
}

TEST_F(ReportoCuenta, FiltrosNulosNoAcotan) {
  const struct {
    const char* sql;
    std::vector<int> columnas;
    const char* filas;
  } casos[] = {
      {"exec custodia..sp_ExtraeIsinesRepCta @serie = null, @emisor = null, @instrumento = null, @isin = null, "
       "@cenac = null",
       {4}, "KTBCCE012597;KTMHAC011488;KTMHAC078107;XSBMUN017407"},
      {"exec custodia..sp_ExtraeIsinesRepCta @serie = null, @emisor = 'MH', @instrumento = null, @isin = null, "
       "@cenac = 'DO'",
       {4, 6}, "KTMHAC011488|DOREZ;KTMHAC078107|DOREZ"},
      // Column 17 is what was moved, 18 what waits of both kinds, 20 to 22 what was settled,
      // returned and expired.
      {"exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = null, @cuenta = null, "
       "@cenac = null, @tipoCartera = null, @EsAprobador = 0 , @ReportosMostrar = 0 ",
       {1, 3, 17, 18, 20, 21, 22, 23},
       "100|ALDEB|40000.00|0.00|0.00|0.00|0.00|0;110|ALDEB|0.00|25000.00|0.00|0.00|0.00|1;"
       "111|ALDEB|30000.00|10000.00|0.00|0.00|0.00|2"},
      {"exec custodia..sp_ExtraeReportosCuenta @nem_dep = null, @nem_suc = null, @isin = null, @cuenta = null, "
       "@cenac = null, @tipoCartera = null, @EsAprobador = 1 , @ReportosMostrar = 1 , @estadoRepCta = 'PENDDEV'",
       {1, 3}, "111|ALDEB;121|BOREA;131|DEPAL"},
      // The return panel's look-up in its 28 columns, and the returns waiting under their filter:
      // 111's 30,000.00 less its 10,000.00 asked back can still be returned.
      {"exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC011488', "
       "@cuenta = '021010000005052', @EsAprobador = 0 , @ReportosMostrar = 0 , @EsEfectivo = 0 ",
       {1, 17, 20, 21, 22, 28}, "111|30000.00|0.00|0.00|0.00|GOB"},
      {"exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC011488', "
       "@cuenta = '021010000005052', @EsAprobador = 0, @ReportosMostrar = 1, @estadoRepCta = 'PENDDEV'",
       {1, 18}, "111|10000.00"},
      {"exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC011488', "
       "@cuenta = '021010000005052', @EsAprobador = 0 , @ReportosMostrar = 0 , @EsEfectivo = 0 ",
       {29}, "sin columna 29"},
      {"exec custodia..sp_ExtraeDetReportosCuenta 111 ,@ReportosMostrar = 0", {25, 16, 13},
       "1003|APROBADO|0.00;1004|PENDIENTE DEVOLUCION|10000.00"},
      {"exec custodia..sp_ExtraeDetReportosCuenta 111 ,@ReportosMostrar = 1 ,@estadoRepCta = 'PENDDEV'", {25}, "1004"},
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
       "@cuenta = null, @cartera = null, @EsAprobador = 0 ",
       {1, 6, 16}, "1|GOB|14018817.15;4|EXT|0.00"},
      // The approving entity, asking as such with its own code, sees every depositant's balances;
      // the flag alone widens nothing for a depositant, nor the code without the flag.
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'RUZAD', @nem_suc = 'RUZAD', "
       "@cuenta = null, @cartera = null, @EsAprobador = 1 ",
       {1, 2}, "1|ALDEB;2|BOREA;3|DEPAL;4|ALDEB;5|BOREA;6|DEPAL"},
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'RUZAD', @nem_suc = 'RUZAD', "
       "@cuenta = '023020000000006', @cartera = 'EXT', @EsAprobador = 1 ",
       {1, 2}, "4|ALDEB;5|BOREA;6|DEPAL"},
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'BOREA', @nem_suc = 'BOREA', "
       "@cuenta = null, @cartera = null, @EsAprobador = 1 ",
       {1}, "2;5"},
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'RUZAD', @nem_suc = 'RUZAD', "
       "@cuenta = null, @cartera = null, @EsAprobador = 0 ",
       {1}, ""},
      {"exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261213', @nem_dep = 'RUZAD', @nem_suc = 'RUZAD', "
       "@cuenta = null, @cartera = null, @EsAprobador = 1 ",
       {1}, ""},
      {"exec custodia..sp_ExtraeDetSaldoReportoCta 1, '20261214', 'MG'", {1, 4, 5},
       "30/11/2026|MG|753327.75;01/12/2026|MG|1985.00"},
      {"exec custodia..sp_ExtraeDetSaldoReportoCta 1, '20261210', null", {4}, "AP;MG;CU;AP;MG;CU"},
      {"exec custodia..sp_ExtraeContratosRenovacion @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @Contrato = null, "
       "@Isin = null, @Cuenta = null, @FechaLiquidacion = '20261215'",
       {1, 2, 8}, "1|00000000103|2;0|00000000104|2"},
      {"exec custodia..sp_ExtraeContratosRenovacion @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @Contrato = '102', "
       "@Isin = null, @Cuenta = null, @FechaLiquidacion = null",
       {2, 7}, "00000000102|16/12/2026"},
  };
  for (const auto& k : casos) EXPECT_EQ(Filas(k.sql, 100, k.columnas), k.filas) << k.sql;
}

// The two files' rows of the day: every column, the depositant's only when one is named (every
// depositant's for the approving entity's code), none on a day without balances.
TEST_F(ReportoCuenta, SaldosYCarteraDelDia) {
  const struct {
    const char* sql;
    int columnas;
    std::vector<int> leidas;
    const char* filas;
  } casos[] = {
      {"exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 21, {},
       "1|14/12/2026|ALDEB|023010000000006|KTC|GOB|15106255.00|0.00|0.00|30000.00|14887.50|0.00|755312.75|302125.10|"
       "0.00|0.00|0.00|14018817.15|0.0000|7.0000|0.00;"
       "4|14/12/2026|ALDEB|023020000000006|USD|EXT|0.00|0.00|0.00|0.00|0.00|24687.50|0.00|0.00|0.00|0.00|0.00|0.00|"
       "0.0000|13.0000|0.00"},
      // The call is the overdraft plus the worsening amount; an account short of cover shows its
      // available balance negative.
      {"exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = null", 21, {1, 3, 17, 18, 21},
       "1|ALDEB|0.00|14018817.15|0.00;2|BOREA|0.00|14018817.15|0.00;3|DEPAL|0.00|14018817.15|0.00;"
       "4|ALDEB|0.00|0.00|0.00;5|BOREA|1500.00|-1500.00|1500.00;6|DEPAL|0.00|0.00|0.00"},
      {"exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261213', @nem_dep = null", 21, {}, ""},
      {"exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'RUZAD'", 21, {1, 3},
       "1|ALDEB;2|BOREA;3|DEPAL;4|ALDEB;5|BOREA;6|DEPAL"},
      {"exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'BOREA'", 21, {1, 3},
       "2|BOREA;5|BOREA"},
      {"exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 20, {},
       "1|14/12/2026|ALDEB|KTMHAC078107|GOB|KTC|023010000000006|40000.00|39700.00|1985.00|5.0000|794.00|2.0000|"
       "99.25000000|ALTA|ALTA|1128|13|15/01/2030|N;"
       "1|14/12/2026|ALDEB|KTMHAC011488|GOB|KTC|023010000000006|30000.00|15066555.00|753327.75|5.0000|301331.10|"
       "2.0000|99.40000000|ALTA|MEDIA|160|14|23/05/2027|S"},
      // Only the entries with something in repo: none of the dollar balances' entries, which wait.
      {"exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = null", 20, {1, 3, 4},
       "1|ALDEB|KTMHAC078107;1|ALDEB|KTMHAC011488;2|BOREA|KTMHAC078107;2|BOREA|KTMHAC011488;3|DEPAL|KTMHAC078107;"
       "3|DEPAL|KTMHAC011488"},
      {"exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'RUZAD'", 20, {1, 3},
       "1|ALDEB;1|ALDEB;2|BOREA;2|BOREA;3|DEPAL;3|DEPAL"},
      {"exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'DEPAL'", 20, {1, 4, 5, 6},
       "3|KTMHAC078107|GOB|KTC;3|KTMHAC011488|GOB|KTC"},
      // An ISIN's liquidity and exception are its own, the same for every depositant.
      {"exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = null", 20, {3, 4, 16, 20},
       "ALDEB|KTMHAC078107|ALTA|N;ALDEB|KTMHAC011488|MEDIA|S;BOREA|KTMHAC078107|ALTA|N;"
       "BOREA|KTMHAC011488|MEDIA|S;DEPAL|KTMHAC078107|ALTA|N;DEPAL|KTMHAC011488|MEDIA|S"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(Filas(k.sql, 100, k.leidas), k.filas) << k.sql;
    const auto salida = Ejecute("custodia", k.sql);
    ASSERT_NE(salida.Resultado(), nullptr) << k.sql;
    EXPECT_EQ(salida.Resultado()->Columnas(), k.columnas) << k.sql;
  }
}

// Registrations write on their own folder.
class RegistroReporto : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }
  std::string Cuenta(const std::string& sql) { return Fila("custodia", sql); }
};

std::string Traslado(const std::string& cuenta, const std::string& isin, const std::string& monto,
                     const std::string& cuentaReporto = "023010000000006 - REPORTO EN CUENTA COLONES",
                     const std::string& moneda = "KTC") {
  return "exec custodia..sp_TrasladoRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'ALDEB', @cuentaReporto = '" + cuentaReporto + "', @nem_dep = 'ALDEB', @cuenta = '" + cuenta +
         "', @isin = '" + isin + "', @moneda_valoracion = '" + moneda + "', @origen = 'LOCAL', @montoTraspaso = " + monto;
}
std::string Devolucion(const std::string& dep, const std::string& monto, const std::string& id,
                       const std::string& isin = "KTMHAC011488", const std::string& cuenta = "021010000005052",
                       const std::string& usuario = "CORREDOR") {
  return "exec custodia..sp_DevolucionRecompraCuenta @usuario = '" + usuario + "', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = '" + dep + "', @cuentaReporto = '023010000000006 - REPORTO EN CUENTA COLONES', @nem_dep = '" + dep +
         "', @cuenta = '" + cuenta + "', @isin = '" + isin + "', @moneda_valoracion = 'KTC', @origen = 'LOCAL', "
         "@montoDevolucion = " + monto + ", @IdReporto = " + id;
}

// Each refusal answers 1 with its message and writes nothing; a local contribution is approved
// at once, one from abroad and every return wait. A repo account takes only the portfolio types
// it keeps the depositant's balances of: the colones one no issue held abroad, nor the account
// only another depositant keeps.
TEST_F(RegistroReporto, RegistraSoloLoQueCabe) {
  const char* const kCuenta = "021010000005052";
  const std::string kSinSaldo = "La cuenta de reporto no lleva saldos del tipo de cartera del Isin.\n";
  ASSERT_EQ(Errores(Ejecute("custodia", "insert into SALDOREPORTOCUENTA (Id, FechaSaldo, nem_dep, nem_suc, cuenta, "
                                        "Moneda, TipoCartera, SaldoDisponible) values (9, '20261214', 'BOREA', "
                                        "'BOREA', '023030000000006', 'KTC', 'GOB', 0)")),
            "");
  const struct {
    std::string sql, fila, error;
    int nuevos;  // details written
    const char* estado;
  } casos[] = {
      {Traslado(kCuenta, "XSBMUN017407", "1000.00"), "1", kSinSaldo, 0, ""},
      {Traslado(kCuenta, "KTMHAC078107", "10.00", "023030000000006"), "1", kSinSaldo, 0, ""},
      {Traslado(kCuenta, "XSBMUN017407", "1000.00", "023020000000006 - REPORTO EN CUENTA DOLARES"), "0|110", "", 1,
       "INCL"},
      {Traslado(kCuenta, "KTMHAC078107", "150000.00"), "1", "El monto a trasladar excede el saldo en custodia.\n", 0, ""},
      {Traslado(kCuenta, "KTMHAC078107", "60000.01"), "1", "El monto a trasladar excede el saldo en custodia.\n", 0, ""},
      {Traslado(kCuenta, "KTMHAC078107", "60000.00"), "0|100", "", 1, "APROB"},
      {Traslado(kCuenta, "KTMHAC078107", "0.00"), "1", "El monto a trasladar debe ser mayor a 0.\n", 0, ""},
      {Traslado("021020000001741", "KTMHAC078107", "10.00"), "1",
       "La cuenta no existe, no está activa o no es del depositante.\n", 0, ""},
      {Traslado(kCuenta, "KTXXXX000000", "10.00"), "1", "El Isin no está admitido para reportos en cuenta.\n", 0, ""},
      {Devolucion("ALDEB", "20000.01", "111"), "1", "El monto a devolver excede lo traspasado al reporto.\n", 0, ""},
      {Devolucion("BOREA", "10.00", "111"), "1", "El reporto no existe para el depositante y la cuenta.\n", 0, ""},
      {Devolucion("ALDEB", "20000.00", "111"), "0", "", 1, "PENDDEV"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    const int antes = std::stoi(Cuenta("select count(*) from DETREPORTOSCUENTA"));
    const int entradas = std::stoi(Cuenta("select count(*) from REPORTOSCUENTA"));
    const auto salida = Ejecute("custodia", k.sql);
    EXPECT_EQ(Errores(salida), k.error);
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1), k.fila);
    EXPECT_EQ(std::stoi(Cuenta("select count(*) from DETREPORTOSCUENTA")), antes + k.nuevos);
    if (!k.nuevos) {
      EXPECT_EQ(std::stoi(Cuenta("select count(*) from REPORTOSCUENTA")), entradas);
    }
    if (k.nuevos) {
      EXPECT_EQ(Cuenta("select Estado from DETREPORTOSCUENTA where IdDetalle = (select max(IdDetalle) from "
                       "DETREPORTOSCUENTA)"),
                k.estado);
    }
  }
  // The custody balance no longer offers what is in repo: the whole holding is.
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                  "@isin = 'KTMHAC078107'", 1, {5}),
            "0.00");
  EXPECT_EQ(Cuenta("select MontoPendiente from REPORTOSCUENTA where IdReporto = 111"), "30000.00");
  // The local contribution, approved as registered, adds to ALDEB's entry of the issue and counts
  // in its repo account's balance of the day at once (59,550.00 valued, less 2,977.50 margin and
  // 1,191.00 compliance), at the entry's price; the one from abroad waits in ALDEB's entry of the
  // dollar account, whose balance it leaves as it was.
  EXPECT_EQ(Cuenta("select convert(varchar, SaldoDisponible) from SALDOREPORTOCUENTA where Id = 1"), "14074198.65");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoTraspasado) + '|' + convert(varchar, PrecioSucio) from REPORTOSCUENTA "
                   "where IdReporto = 100"),
            "100000.00|99.25000000");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoPendiente) from REPORTOSCUENTA where IdReporto = 110"), "26000.00");
  EXPECT_EQ(Cuenta("select convert(varchar, SaldoDisponible) from SALDOREPORTOCUENTA where Id = 4"), "0.00");
}

TEST_F(RegistroReporto, ElAvisoQuedaEnLaCola) {
  EXPECT_EQ(Filas("exec custodia..sp_Incluye_CorreosPendientes @CorreoPara = 'reportos@aldeb.example', "
                  "@CorreoCopia = '', @CorreoCopiaOculta = '', @TemaCorreo = 'Tema', @CuerpoCorreo = 'a|\r\nb'",
                  1),
            "0");
  EXPECT_EQ(Cuenta("select CorreoPara + '/' + TemaCorreo + '/' + CuerpoCorreo from CORREOSPENDIENTES"),
            "reportos@aldeb.example/Tema/a|\r\nb");
}

class DecisionReporto : public RegistroReporto {};

std::string Decision(const std::string& proc, const std::string& usuario, const std::string& id,
                     const std::string& detalle, const std::string& monto, const std::string& sac) {
  return "exec custodia.." + proc + " @usuario = '" + usuario + "', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'RUZAD', @IdReporto = " + id + ", @IdDetalle = " + detalle + ", " + monto +
         " = 0.00, @CentroAnotacionTraspaso = 'EUROC', @CentroAnotacionLocal = 'DOREZ', @IdTraspasoSAC = " + sac;
}

// The detail in its state, another user than its registrant, the SAC number of an outside
// contribution's approval; the amounts and the day's balance move.
TEST_F(DecisionReporto, CadaDecisionMueveSuDetalle) {
  const std::string aprobar = "sp_AprobarRecCtaInterfaz", rechazar = "sp_RechazarRecCtaInterfaz";
  const std::string aprobarDev = "sp_AprobarDevolRecCtaInterfaz", rechazarDev = "sp_RechazaDevolRepCtaInterfaz";
  const struct {
    std::string sql, fila, error, consulta, despues;
  } casos[] = {
      {Decision(aprobar, "APROBADO", "110", "1002", "@montoTraspasoAct", "null"), "1",
       "Debe indicar el número de traspaso de SAC.\n", "select Estado from DETREPORTOSCUENTA where IdDetalle = 1002",
       "INCL"},
      {Decision(aprobar, "APROBADO", "110", "1002", "@montoTraspasoAct", "'SAC-1'"), "0", "",
       "select d.Estado + '|' + d.IdTraspaso + '|' + convert(varchar, r.MontoTraspasado) + '|' + "
       "convert(varchar, r.MontoPendiente) + '|' + convert(varchar, s.SaldoDisponible) from DETREPORTOSCUENTA d, "
       "REPORTOSCUENTA r, SALDOREPORTOCUENTA s where d.IdDetalle = 1002 and r.IdReporto = 110 and s.Id = 4",
       "APROB|SAC-1|25000.00|0.00|21478.12"},
      {Decision(aprobar, "APROBADO", "110", "1002", "@montoTraspasoAct", "'SAC-1'"), "1",
       "El detalle no está en el estado que permite esta decisión.\n",
       "select Estado from DETREPORTOSCUENTA where IdDetalle = 1002", "APROB"},
      {Decision(rechazarDev, "APROBADO", "111", "1004", "@montoDevueltoAct", "null"), "0", "",
       "select d.Estado + '|' + convert(varchar, r.MontoPendiente) from DETREPORTOSCUENTA d, REPORTOSCUENTA r "
       "where d.IdDetalle = 1004 and r.IdReporto = 111",
       "RECH|0.00"},
      {Decision(aprobarDev, "APROBADO", "121", "1009", "@montoDevueltoAct", "null"), "0", "",
       "select convert(varchar, r.MontoDevuelto) + '|' + convert(varchar, s.SaldoDisponible) from REPORTOSCUENTA r, "
       "SALDOREPORTOCUENTA s where r.IdReporto = 121 and s.Id = 2",
       "10000.00|9348185.10"},
      {Decision(rechazar, "APROBADO", "130", "1012", "@montoRechazadoAct", "null"), "0", "",
       "select d.Estado + '|' + convert(varchar, r.MontoRechazado) from DETREPORTOSCUENTA d, REPORTOSCUENTA r "
       "where d.IdDetalle = 1012 and r.IdReporto = 130",
       "RECH|25000.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    const auto salida = EjecuteComo("APROBADO", "custodia", k.sql);
    EXPECT_EQ(Errores(salida), k.error);
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1), k.fila);
    EXPECT_EQ(Cuenta(k.consulta), k.despues);
  }
  EXPECT_EQ(Cuenta("select UsuarioConfirma from DETREPORTOSCUENTA where IdDetalle = 1002"), "APROBADO");
}

// A contribution from the account to the guarantee of operation 0002612000, ALDEB's sale.
std::string Garantia(const std::string& facial, const std::string& cons = "2",
                     const std::string& transado = "10044370.00") {
  return " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000505', 'ALDEB', '000505', 'KTMHAC011488', 'MHAC', 'TP$', "
         "'G$270523', " + transado + ", " + facial + ", 0.00, 'PENDIENTE', 'CORREDOR', '0002612000', " + cons +
         ", 'VALORES', 037, 040, 048, 99.4000, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'GERENTEP', '021010000005052'";
}

// One free face serves every pledge of ALDEB's account 000-505: what is in repo in account is
// not offered again, nor can it go to a repurchase guarantee, nor what went there to repo; a
// return waiting frees nothing, its approval frees its face.
class PrendaReporto : public RegistroReporto {
 protected:
  std::string Libre(const std::string& isin) {
    return Filas("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                 "@isin = '" + isin + "'", 1, {5});
  }
};

TEST_F(PrendaReporto, UnaCaraLibreSirveATodaPrenda) {
  const std::string kExcede = "El monto a trasladar excede el saldo en custodia.\n";
  const auto gerente = AbraComo("GERENTEP");  // the program verified the authorising user's password
  EXPECT_EQ(Libre("KTMHAC078107"), "60000.00");
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "60000.00"), 1), "0|100");
  EXPECT_EQ(Libre("KTMHAC078107"), "0.00");
  EXPECT_EQ(Errores(Ejecute("custodia", Traslado("021010000005052", "KTMHAC078107", "0.01"))), kExcede);
  EXPECT_EQ(Filas(Devolucion("ALDEB", "10000.00", "100", "KTMHAC078107"), 1), "0");
  EXPECT_EQ(Libre("KTMHAC078107"), "0.00");
  const std::string detalle = Cuenta("select max(IdDetalle) from DETREPORTOSCUENTA where IdReporto = 100");
  const auto aprobacion = EjecuteComo(
      "APROBADO", "custodia",
      Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "100", detalle, "@montoDevueltoAct", "null"));
  EXPECT_EQ(TextoFilas(aprobacion.Resultado(), 1, {1}), "0");
  EXPECT_EQ(Libre("KTMHAC078107"), "10000.00");
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "10000.00"), 1), "0|100");

  // The dollar issue: 50,000.00 held, 30,000.00 in repo; the guarantee takes what is free, and
  // neither it nor repo can take more.
  const std::string disponibles = "exec estandar..sp_ME_dispoinble_aportes @nemo_emi = null, @nemo_ins = 'TP$', "
                                  "@serie = null, @pcuenta = '000505', @num_ope = '0002612000%', @monto_aporte = 0";
  EXPECT_EQ(Filas(disponibles, 9, {5, 7}), "000505|20000.00");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Garantia("20000.01"))),
            "El facial del aporte excede el facial libre de la cuenta en custodia (20000.00).\n");
  EXPECT_EQ(Fila("bursatil", "select count(*) from bursatil..TRASAPOR where num_ope = '0002612000'"), "1");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Garantia("15000.00"))), "");
  EXPECT_EQ(Libre("KTMHAC011488"), "5000.00");
  EXPECT_EQ(Filas(disponibles, 9, {5, 7}), "000505|5000.00");
  EXPECT_EQ(Errores(Ejecute("custodia", Traslado("021010000005052", "KTMHAC011488", "5000.01"))), kExcede);
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC011488", "5000.00"), 1), "0|111");
  EXPECT_EQ(Filas(disponibles, 9, {5, 7}), "");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Garantia("0.01", "3"))),
            "El facial del aporte excede el facial libre de la cuenta en custodia (0.00).\n");
}

class SaldoReporto : public RegistroReporto {};

// An approved move changes its balance of the day by the figures the portfolio file gives what it
// moves of its entry: valued amount, margin and compliance by theirs, the available balance by what they
// leave, the overdraft by what is then lacking; a return takes them back, a rejection moves
// nothing available. The valuation of what waits, of what was rejected and of what was returned
// follows each. The balance's movements of the day (as a double click lists them) tell each change.
TEST_F(SaldoReporto, LaAprobacionMueveElSaldoComoLoValoraLaCartera) {
  const std::string saldo = "select SaldoValorado, SaldoMargen, SaldoCumplimiento, SaldoDisponible, SaldoSobreGiro, "
                            "SaldoPendienteValorado, SaldoRechazado, SaldoDevuelto from SALDOREPORTOCUENTA where convert(char(8), FechaSaldo, 112) = '20261214' and Id = ";
  const std::string movimientos = "exec custodia..sp_ExtraeDetSaldoReportoCta ";
  const std::vector<int> columnasMovimiento = {2, 3, 4, 5, 6, 7, 8, 9, 11};
  const struct {
    const char* caso;
    std::string login, sql, idSaldo, antes, despues, nuevos;
  } casos[] = {
      {"a local contribution, approved as it is registered", "CORREDOR",
       Traslado("021010000005052", "KTMHAC078107", "60000.00"), "1",
       "15106255.00|755312.75|302125.10|14018817.15|0.00|0.00|14887.50|0.00",
       "15165805.00|758290.25|303316.10|14074198.65|0.00|0.00|14887.50|0.00",
       "KTMHAC078107|023010000000006|AP|0.00|59550.00|APORTE APROBADO|99.25000000|7.0000|CORREDOR;"
       "KTMHAC078107|023010000000006|MG|2977.50|0.00|MARGEN APORTE|99.25000000|5.0000|CORREDOR;"
       "KTMHAC078107|023010000000006|CU|1191.00|0.00|CUMPLIMIENTO APORTE|99.25000000|2.0000|CORREDOR"},
      {"a contribution from abroad, approved", "APROBADO",
       Decision("sp_AprobarRecCtaInterfaz", "APROBADO", "110", "1002", "@montoTraspasoAct", "'SAC-1'"), "4",
       "0.00|0.00|0.00|0.00|0.00|24687.50|0.00|0.00", "24687.50|2468.75|740.63|21478.12|0.00|0.00|0.00|0.00",
       "XSBMUN017407|023020000000006|AP|0.00|24687.50|APORTE APROBADO|98.75000000|13.0000|APROBADO;"
       "XSBMUN017407|023020000000006|MG|2468.75|0.00|MARGEN APORTE|98.75000000|10.0000|APROBADO;"
       "XSBMUN017407|023020000000006|CU|740.63|0.00|CUMPLIMIENTO APORTE|98.75000000|3.0000|APROBADO"},
      {"a return, approved", "APROBADO",
       Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "121", "1009", "@montoDevueltoAct", "null"), "2",
       "15106255.00|755312.75|302125.10|14018817.15|0.00|0.00|14887.50|0.00",
       "10084070.00|504203.50|201681.40|9348185.10|0.00|0.00|14887.50|5022185.00",
       "KTMHAC011488|023010000000006|DV|5022185.00|0.00|DEVOLUCION APROBADA|99.40000000|7.0000|APROBADO;"
       "KTMHAC011488|023010000000006|MG|0.00|251109.25|MARGEN DEVOLUCION|99.40000000|5.0000|APROBADO;"
       "KTMHAC011488|023010000000006|CU|0.00|100443.70|CUMPLIMIENTO DEVOLUCION|99.40000000|2.0000|APROBADO"},
      {"a contribution rejected", "APROBADO",
       Decision("sp_RechazarRecCtaInterfaz", "APROBADO", "120", "1007", "@montoRechazadoAct", "null"), "5",
       "0.00|0.00|0.00|-1500.00|1500.00|24687.50|0.00|0.00", "0.00|0.00|0.00|-1500.00|1500.00|0.00|24687.50|0.00", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const std::string lista = movimientos + k.idSaldo + ", '20261214', null";
    EXPECT_EQ(Filas(saldo + k.idSaldo), k.antes);
    const std::string previos = Filas(lista, 100, columnasMovimiento);
    const auto salida = EjecuteComo(k.login, "custodia", k.sql);
    EXPECT_EQ(Errores(salida), "");
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1, {1}), "0");
    EXPECT_EQ(Filas(saldo + k.idSaldo), k.despues);
    const std::string despues = Filas(lista, 100, columnasMovimiento);
    EXPECT_EQ(despues.substr(0, previos.size()), previos);
    EXPECT_EQ(despues.substr(std::min(despues.size(), previos.size() + (previos.empty() ? 0 : 1))), k.nuevos);
  }
  // The portfolio file values the entry approved from abroad as its balance took it, and reads
  // its maturity and next coupon.
  EXPECT_EQ(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 100,
                  {1, 4, 8, 9, 10, 12, 17, 19}),
            "1|KTMHAC078107|100000.00|99250.00|4962.50|1985.00|1128|15/01/2030;"
            "1|KTMHAC011488|30000.00|15066555.00|753327.75|301331.10|160|23/05/2027;"
            "4|XSBMUN017407|25000.00|24687.50|2468.75|740.63|27|10/01/2027");
  // It lists what of an entry is still in repo, as its balance keeps it after the return.
  EXPECT_EQ(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'BOREA'", 100,
                  {1, 4, 8, 9, 10, 12}),
            "2|KTMHAC078107|40000.00|39700.00|1985.00|794.00;2|KTMHAC011488|20000.00|10044370.00|502218.50|200887.40");
}

class SaldoOtroDiaReporto : public RegistroReporto {};

// A balance without a row of today yet is carried from its latest day (what it holds; what was
// rejected and returned is the day's, from zero), and today's row takes the move; the earlier day
// keeps its figures.
TEST_F(SaldoOtroDiaReporto, UnDiaSinSaldoLoTraeDelUltimo) {
  servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 15, 9, 0, 0, 0}; });
  const auto salida = EjecuteComo(
      "APROBADO", "custodia",
      Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "131", "1014", "@montoDevueltoAct", "null"));
  EXPECT_EQ(Errores(salida), "");
  EXPECT_EQ(TextoFilas(salida.Resultado(), 1, {1}), "0");
  EXPECT_EQ(Filas("select convert(char(8), FechaSaldo, 112), nem_dep, TipoCartera, SaldoValorado, SaldoDisponible, "
                  "SaldoRechazado, SaldoDevuelto from SALDOREPORTOCUENTA where Id = 3 order by FechaSaldo"),
            "20261214|DEPAL|GOB|15106255.00|14018817.15|14887.50|0.00;"
            "20261215|DEPAL|GOB|10084070.00|9348185.10|0.00|5022185.00");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeDetSaldoReportoCta 3, '20261215', 'DV'", 100, {1, 5, 7}),
            "15/12/2026|5022185.00|DEVOLUCION APROBADA");
}

class SegundoUsuarioReporto : public RegistroReporto {};

// The decider is the session's login: the registrant in another letter case, a name passed that
// is not the login, a login without the approving entity's right are each refused, nothing moved.
TEST_F(SegundoUsuarioReporto, SoloOtroLoginConDerechoDecide) {
  const char* const kSinDerecho = "El usuario no tiene derecho a decidir solicitudes de Reporto en Cuenta.\n";
  const char* const kMismo = "El usuario que registró la solicitud no puede decidirla.\n";
  const struct {
    const char *proc, *id, *detalle, *monto;
  } decisiones[] = {{"sp_AprobarRecCtaInterfaz", "120", "1007", "@montoTraspasoAct"},
                    {"sp_RechazarRecCtaInterfaz", "130", "1012", "@montoRechazadoAct"},
                    {"sp_AprobarDevolRecCtaInterfaz", "121", "1009", "@montoDevueltoAct"},
                    {"sp_RechazaDevolRepCtaInterfaz", "131", "1014", "@montoDevueltoAct"}};
  // A user the program did not verify, and a broker on the trust's decision, are refused before the
  // procedure runs: no row comes.
  const struct {
    const char *registro, *login, *usuario, *error, *fila;
  } intentos[] = {{"APROBADO", "aprobado", "aprobado", kMismo, "1"},
                  {"CORRBORE", "APROBADO", "FIDUCIA", "El usuario APROBADO no puede actuar a nombre del usuario FIDUCIA.\n", "-"},
                  {"CORRBORE", "CORREDOR", "CORREDOR", "El usuario CORREDOR no puede actuar sobre el depositante RUZAD.\n",
                   "-"},
                  {"CORRBORE", "DIRECTOR", "DIRECTOR", kSinDerecho, "1"}};
  const std::string libros =
      "select (select count(*) from DETREPORTOSCUENTA where Estado in ('INCL', 'PENDDEV')), "
      "(select sum(MontoPendiente) from REPORTOSCUENTA), (select sum(SaldoDisponible) from SALDOREPORTOCUENTA)";
  const std::string antes = Cuenta(libros);
  for (const auto& d : decisiones)
    for (const auto& k : intentos) {
      SCOPED_TRACE(std::string(d.proc) + " " + k.login + " " + k.usuario);
      Ejecute("custodia", std::string("update DETREPORTOSCUENTA set UsuarioIncluye = '") + k.registro +
                              "' where IdDetalle = " + d.detalle);
      const auto salida =
          EjecuteComo(k.login, "custodia", Decision(d.proc, k.usuario, d.id, d.detalle, d.monto, "'SAC-2'"));
      EXPECT_EQ(Errores(salida), k.error);
      EXPECT_EQ(TextoFilas(salida.Resultado(), 1), k.fila);
      EXPECT_EQ(Cuenta(libros), antes);
    }
}

class RenovacionReporto : public RegistroReporto {};

std::string Renovacion(const std::string& hilera1, const std::string& cuantos) {
  return "exec custodia..sp_RenovarContratos @nem_dep = 'ALDEB' ,@nem_suc = 'ALDEB' ,@usuario = 'CORREDOR' "
         ",@sistema = 'VORTA' ,@forma = 'REPORCTA' ,@empresa = 'ALDEB' ,@hilera1 = '" + hilera1 +
         "' ,@hilera2 = null ,@hilera3 = null ,@hilera4 = null ,@hilera5 = null ,@cuantos  = " + cuantos;
}

// A flagged contract goes whatever its state; an unflagged one only open; all or none.
TEST_F(RenovacionReporto, RenuevaTodosONinguno) {
  const std::string flags = "select Contrato + ':' + convert(varchar, Renovar) from CONTRATOSREPORTOCUENTA where "
                            "Contrato in ('00000000101', '00000000103', '00000000104', '00000000201') order by Contrato";
  const struct {
    std::string sql, fila, despues;
  } casos[] = {
      {Renovacion("000000001010000000010400000000103", "003"), "1",
       "00000000101:0;00000000103:1;00000000104:0;00000000201:0"},
      {Renovacion("0000000010100000000201", "002"), "1", "00000000101:0;00000000103:1;00000000104:0;00000000201:0"},
      {Renovacion("0000000010100000000103", "003"), "1", "00000000101:0;00000000103:1;00000000104:0;00000000201:0"},
      {Renovacion("0000000010100000000103", "002"), "0", "00000000101:1;00000000103:1;00000000104:0;00000000201:0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(TextoFilas(Ejecute("custodia", k.sql).Resultado(), 1), k.fila);
    EXPECT_EQ(Filas(flags), k.despues);
  }
}

class OCReporto : public RegistroReporto {};

TEST_F(OCReporto, CargaLasPendientesDeLaEntidadYRechazaLaDesconocida) {
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeAportesPendientes ", 100, {1, 2}),
            "APORTE|OC-ALDEB-001;DEVOLUCION|OC-ALDEB-002;APORTE|OC-ALDEB-003;DEVOLUCION|OC-ALDEB-004;"
            "APORTE|OC-BOREA-005;DEVOLUCION|OC-BOREA-006;APORTE|OC-BOREA-007;DEVOLUCION|OC-BOREA-008");
  EXPECT_EQ(Filas("exec custodia..sp_CargaDevolucionesEfectivo @Entidad = 'ALDEB'", 1), "0");
  EXPECT_EQ(Filas("exec custodia..sp_CargaAportesValores @Entidad = 'BOREA'", 1), "0");
  const auto salida = Ejecute("custodia", "exec custodia..sp_CargaAportesValores @Entidad = 'NADIE'");
  EXPECT_EQ(Errores(salida), "El depositante no existe.\n");
  EXPECT_EQ(TextoFilas(salida.Resultado(), 1), "1");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeAportesPendientes ", 100, {2}),
            "OC-ALDEB-001;OC-ALDEB-002;OC-ALDEB-003;OC-BOREA-006;OC-BOREA-007;OC-BOREA-008");
}

// The rows of Filas' text, each its values.
std::vector<std::vector<std::string>> Partes(const std::string& filas) {
  std::vector<std::vector<std::string>> r;
  if (filas.empty() || filas == "-") return r;
  std::size_t inicio = 0;
  while (inicio <= filas.size()) {
    const std::size_t fin = std::min(filas.find(';', inicio), filas.size());
    const std::string fila = filas.substr(inicio, fin - inicio);
    std::vector<std::string> valores;
    for (std::size_t a = 0;;) {
      const std::size_t b = std::min(fila.find('|', a), fila.size());
      valores.push_back(fila.substr(a, b - a));
      if (b == fila.size()) break;
      a = b + 1;
    }
    r.push_back(valores);
    inicio = fin + 1;
  }
  return r;
}

// The repo books of the demo data as one set, whatever moves them.
class LibrosReporto : public RegistroReporto {
 protected:
  // The issue's price of a day as the price vector's maintenance writes it (`accion` "alta" for a
  // day without one, "cambio" otherwise): the server's messages, "" when written.
  std::string Precio(const char* accion, const char* emisor, const char* instrumento, const char* serie,
                     const char* dia, const std::string& precio) {
    return Errores(Ejecute("estandar", std::string("exec estandar..sp_") + accion + "_VEPREMER @nemo_emi = '" + emisor +
                                           "', @nemo_ins = '" + instrumento + "', @serie = '" + serie +
                                           "', @fec_vec = '" + dia + "', @precio = " + precio));
  }
  // What disagrees in the books of the day: each balance against the sums of the portfolio
  // file's lines behind it (valued, margin, compliance), against the availability rule (x =
  // valued - margin - compliance - blocked - pledged - open positions: available x, with an
  // overdraft of -x when x < 0, else 0), and against its movements (credits less debits up to the
  // day are x); "" when the books are one set. Only the balance `soloSaldo` when one is named.
  std::string Desacuerdos(const std::string& dia = "20261214", const std::string& soloSaldo = "") {
    using servidor::NumeroExacto;
    const auto leido = [](const std::string& t) { return NumeroExacto::Lea(t).value_or(NumeroExacto()); };
    std::map<std::string, std::vector<NumeroExacto>> cartera, movimientos;
    for (const auto& l : Partes(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '" + dia + "', @nem_dep = null",
                                      1000, {1, 9, 10, 12}))) {
      auto& suma = cartera.try_emplace(l[0], std::vector<NumeroExacto>(3)).first->second;
      for (int i = 0; i < 3; ++i) suma[i] = suma[i] + leido(l[i + 1]);
    }
    for (const auto& m : Partes(Filas("select IdSaldo, sum(Credito) - sum(Debito) from MOVSALDOREPORTOCUENTA "
                                      "where convert(char(8), FechaMov, 112) <= '" + dia + "' group by IdSaldo")))
      movimientos[m[0]] = {leido(m[1])};
    std::string desacuerdos;
    for (const auto& s : Partes(Filas("select Id, SaldoValorado, SaldoMargen, SaldoCumplimiento, SaldoBloqueado + "
                                      "SaldoPignorado + SaldoPosicionesAbiertas, SaldoDisponible, SaldoSobreGiro "
                                      "from SALDOREPORTOCUENTA where convert(char(8), FechaSaldo, 112) = '" + dia + "' "
                                      "order by Id"))) {
      if (!soloSaldo.empty() && s[0] != soloSaldo) continue;
      const auto archivo = cartera.try_emplace(s[0], std::vector<NumeroExacto>(3)).first->second;
      const std::string enArchivo = archivo[0].Texto(2) + "|" + archivo[1].Texto(2) + "|" + archivo[2].Texto(2);
      if (s[1] + "|" + s[2] + "|" + s[3] != enArchivo)
        desacuerdos += "balance " + s[0] + " holds " + s[1] + "|" + s[2] + "|" + s[3] + ", its file lines " + enArchivo + "\n";
      const NumeroExacto x = leido(s[1]) - leido(s[2]) - leido(s[3]) - leido(s[4]);
      const std::string regla = x.Texto(2) + "|" + (x.Negativo() ? NumeroExacto() - x : NumeroExacto()).Texto(2);
      if (s[5] + "|" + s[6] != regla)
        desacuerdos += "balance " + s[0] + " available|overdraft " + s[5] + "|" + s[6] + ", the rule " + regla + "\n";
      const auto mov = movimientos.try_emplace(s[0], std::vector<NumeroExacto>(1)).first->second;
      if (mov[0].Texto(2) != x.Texto(2))
        desacuerdos += "balance " + s[0] + " movements " + mov[0].Texto(2) + ", x " + x.Texto(2) + "\n";
    }
    return desacuerdos;
  }
};

// The demo's books are one set, and stay so after an approval, a return and a rejection.
TEST_F(LibrosReporto, CadaSaldoEsLaSumaDeSuCarteraYSigueLaRegla) {
  EXPECT_EQ(Desacuerdos(), "");
  const struct {
    const char *caso, *login;
    std::string sql;
  } pasos[] = {
      {"a contribution from abroad approved", "APROBADO",
       Decision("sp_AprobarRecCtaInterfaz", "APROBADO", "110", "1002", "@montoTraspasoAct", "'SAC-1'")},
      {"a return approved", "APROBADO",
       Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "121", "1009", "@montoDevueltoAct", "null")},
      {"a return rejected", "APROBADO",
       Decision("sp_RechazaDevolRepCtaInterfaz", "APROBADO", "131", "1014", "@montoDevueltoAct", "null")},
      {"a local contribution", "CORREDOR", Traslado("021010000005052", "KTMHAC078107", "333.33")},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.caso);
    const auto salida = EjecuteComo(k.login, "custodia", k.sql);
    EXPECT_EQ(Errores(salida), "");
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1, {1}), "0");
    EXPECT_EQ(Desacuerdos(), "");
  }
}

// Every figure is in its balance's currency: the dollar issue of the colones portfolio is valued
// at its price and the day's rate (505.25) by the entry panel, the portfolio file, the
// contributions XML and the balance's movements alike.
class ValoracionUnicaReporto : public LibrosReporto {};

TEST_F(ValoracionUnicaReporto, UnaSolaValoracionConElTipoDeCambio) {
  EXPECT_EQ(Filas("exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP$', "
                  "@Serie = 'G$270523', @Moneda = '02', @MonedaVal = 'KTC', @Monto = 1000.00", 1, {1, 3, 7}),
            "502218.50|25110.93|10044.37");
  EXPECT_EQ(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 100,
                  {4, 8, 9, 10, 12}),
            "KTMHAC078107|40000.00|39700.00|1985.00|794.00;KTMHAC011488|30000.00|15066555.00|753327.75|301331.10");
  EXPECT_EQ(Filas("execute custodia..sp_INT_AporteReportoCtaXML @nem_dep='ALDEB', @moneda=null, @cliente=null, "
                  "@num_isi='KTMHAC011488', @sistema='SELKA', @proceso='CIINSALD', @empresa='RUZAD', "
                  "@usuario='APROBADO'",
                  100, {7, 9, 11, 12, 14}),
            "30000.00|15066555.00|505.250000|753327.75|301331.10");
  // The waiting return of 10,000.00 approved: the balance and its movement take back 10,000.00
  // at the rate (the file's 30,000.00 less its 20,000.00).
  const auto salida = EjecuteComo(
      "APROBADO", "custodia",
      Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "111", "1004", "@montoDevueltoAct", "null"));
  EXPECT_EQ(Errores(salida), "");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeDetSaldoReportoCta 1, '20261214', 'DV'", 100, {5, 6, 7}),
            "5022185.00|0.00|DEVOLUCION APROBADA");
  EXPECT_EQ(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 100, {4, 8, 9}),
            "KTMHAC078107|40000.00|39700.00;KTMHAC011488|20000.00|10044370.00");
  EXPECT_EQ(Filas("select SaldoValorado from SALDOREPORTOCUENTA where Id = 1"), "10084070.00");
}

// The balance and the file agree to the cent after any sequence of moves: 3,000.00 at
// 98.123457 (the six decimals its price keeps) valued 2,943.70, then two returns of 1,000.00 each; the entry keeps its price.
class CentimoReporto : public LibrosReporto {};

TEST_F(CentimoReporto, ElSaldoYElArchivoCoincidenAlCentimo) {
  ASSERT_EQ(Errores(Ejecute("custodia",
                            "insert into ISINESREPORTOCUENTA (isin, nem_emi, nem_ins, serie, cenac, origen, cod_mon, "
                            "moneda_val, TipoCartera) values ('XSPRUEBA0001', 'PRUEB', 'P$', 'S1', 'EUROC', 'EXTERNO', "
                            "'02', '02', 'EXT') "
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'P$', 'S1', '20261214', 98.123457)")),
            "");
  const auto decida = [this](const std::string& proc, const std::string& detalle, const std::string& monto) {
    const auto salida = EjecuteComo("APROBADO", "custodia",
                                    Decision(proc, "APROBADO", Cuenta("select max(IdReporto) from REPORTOSCUENTA"),
                                             detalle, monto, "'SAC-3'"));
    EXPECT_EQ(Errores(salida), "");
  };
  const std::string ultimo = "select max(IdDetalle) from DETREPORTOSCUENTA";
  const std::string valorado = "select SaldoValorado, SaldoMargen, SaldoCumplimiento from SALDOREPORTOCUENTA where Id = 4";
  const auto archivo = [this] {
    return Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 100, {1, 4, 8, 9, 10, 12});
  };
  EXPECT_EQ(Filas(Traslado("021010000005052", "XSPRUEBA0001", "3000.00", "023020000000006 - REPORTO EN CUENTA DOLARES",
                           "USD"),
                  1, {1}),
            "0");
  decida("sp_AprobarRecCtaInterfaz", Cuenta(ultimo), "@montoTraspasoAct");
  EXPECT_EQ(Filas(valorado), "2943.70|294.37|88.31");
  const struct {
    const char *valorado, *archivo;
  } devoluciones[] = {{"1962.47|196.25|58.87", "XSPRUEBA0001|2000.00|1962.47|196.25|58.87"},
                      {"981.23|98.12|29.44", "XSPRUEBA0001|1000.00|981.23|98.12|29.44"}};
  for (const auto& k : devoluciones) {
    const std::string id = Cuenta("select max(IdReporto) from REPORTOSCUENTA");
    EXPECT_EQ(Filas(Devolucion("ALDEB", "1000.00", id, "XSPRUEBA0001"), 1), "0");
    decida("sp_AprobarDevolRecCtaInterfaz", Cuenta(ultimo), "@montoDevueltoAct");
    EXPECT_EQ(Filas(valorado), k.valorado);
    EXPECT_EQ(archivo(), "1|KTMHAC078107|40000.00|39700.00|1985.00|794.00;"
                         "1|KTMHAC011488|30000.00|15066555.00|753327.75|301331.10;4|" + std::string(k.archivo));
  }
}

// A depositant's account and ISIN have one entry per repo account: a contribution adds to it, so
// the entry panel's look-up finds what is in repo; every new detail carries the depositary and
// its account; a return request moves no balance until approved.
class EntradaReporto : public LibrosReporto {};

TEST_F(EntradaReporto, UnaEntradaPorCuentaIsinYCuentaDeReporto) {
  const std::string dolares = "023020000000006 - REPORTO EN CUENTA DOLARES";
  const std::string saldo4 = "select SaldoValorado, SaldoDisponible, SaldoSobreGiro, SaldoPendienteValorado from "
                             "SALDOREPORTOCUENTA where Id = 4";
  const std::string detalle = "select Estado, Depositaria, CuentaDepositaria, convert(varchar, MontoPendiente) from "
                              "DETREPORTOSCUENTA where IdDetalle = (select max(IdDetalle) from DETREPORTOSCUENTA)";
  const std::string busqueda = "exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                               "@isin = 'XSBMUN017407', @cuenta = '021010000005052', @EsAprobador = 0 , "
                               "@ReportosMostrar = 0 , @EsEfectivo = 0 ";
  const std::string entradas = "select count(*) from REPORTOSCUENTA";
  const std::string antes = Cuenta(entradas);
  EXPECT_EQ(Filas(Traslado("021010000005052", "XSBMUN017407", "10000.00", dolares), 1), "0|110");
  EXPECT_EQ(Cuenta(entradas), antes);
  EXPECT_EQ(Filas(detalle), "INCL|RUZAD|023020000000006|10000.00");
  EXPECT_EQ(Filas(saldo4), "0.00|0.00|0.00|34562.50");  // 35,000.00 waiting at 98.75
  EXPECT_EQ(Filas(busqueda, 100, {1, 17, 18, 21}), "110|0.00|35000.00|0.00");
  const auto aprobacion = EjecuteComo(
      "APROBADO", "custodia",
      Decision("sp_AprobarRecCtaInterfaz", "APROBADO", "110", Cuenta("select max(IdDetalle) from DETREPORTOSCUENTA"),
               "@montoTraspasoAct", "'SAC-4'"));
  EXPECT_EQ(Errores(aprobacion), "");
  EXPECT_EQ(Filas(busqueda, 100, {1, 17, 18, 21}), "110|10000.00|25000.00|0.00");
  EXPECT_EQ(Filas(saldo4), "9875.00|8591.25|0.00|24687.50");
  EXPECT_EQ(Filas(Devolucion("ALDEB", "5000.00", "110", "XSBMUN017407"), 1), "0");
  EXPECT_EQ(Filas(detalle), "PENDDEV|RUZAD|023020000000006|5000.00");
  EXPECT_EQ(Filas(saldo4), "9875.00|8591.25|0.00|24687.50");
  EXPECT_EQ(Cuenta("select count(*) from MOVSALDOREPORTOCUENTA where IdSaldo = 4"), "3");
  // A local contribution to the colones account, approved at once, adds to ALDEB's entry 100.
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "1000.00"), 1), "0|100");
  EXPECT_EQ(Filas(detalle), "APROB|RUZAD|023010000000006|0.00");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoTraspasado) from REPORTOSCUENTA where IdReporto = 100"), "41000.00");
}

// ALDEB's dollar entry 110 (25,000.00 of a contribution waiting) after 10,000.00 moved, 5,000.00
// of it returned and 2,000.00 asked back: the look-up answers what was moved, what can still be
// returned, and what waits of the kind the state filter shows (both kinds under every entry); a
// rejected return keeps what was asked.
class DevolucionReporto : public RegistroReporto {
 protected:
  void Decida(const std::string& proc, const std::string& monto) {
    const auto salida = EjecuteComo("APROBADO", "custodia",
                                    Decision(proc, "APROBADO", "110", Cuenta("select max(IdDetalle) from "
                                                                             "DETREPORTOSCUENTA"),
                                             monto, "'SAC-5'"));
    EXPECT_EQ(Errores(salida), "");
  }
  // The look-up's entry 110 under the filter given: its id and columns 17 to 22.
  std::string Montos(const std::string& filtro) {
    return Filas("exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                 "@isin = 'XSBMUN017407', @cuenta = null, @cenac = null, @tipoCartera = null, @EsAprobador = 1 , " +
                     filtro,
                 100, {1, 17, 18, 19, 20, 21, 22});
  }
};

TEST_F(DevolucionReporto, OfreceLoQueQuedaYLoPendienteEsDeUnaClase) {
  const std::string dolares = "023020000000006 - REPORTO EN CUENTA DOLARES";
  ASSERT_EQ(Filas(Traslado("021010000005052", "XSBMUN017407", "10000.00", dolares), 1), "0|110");
  Decida("sp_AprobarRecCtaInterfaz", "@montoTraspasoAct");
  ASSERT_EQ(Filas(Devolucion("ALDEB", "5000.00", "110", "XSBMUN017407"), 1), "0");
  Decida("sp_AprobarDevolRecCtaInterfaz", "@montoDevueltoAct");
  ASSERT_EQ(Filas(Devolucion("ALDEB", "2000.00", "110", "XSBMUN017407"), 1), "0");
  const struct {
    const char *filtro, *montos;
  } casos[] = {
      {"@ReportosMostrar = 0 ", "110|10000.00|27000.00|0.00|0.00|5000.00|0.00"},
      {"@ReportosMostrar = 1 , @estadoRepCta = 'INCL'", "110|10000.00|25000.00|0.00|0.00|5000.00|0.00"},
      {"@ReportosMostrar = 1 , @estadoRepCta = 'PENDDEV'", "110|10000.00|2000.00|0.00|0.00|5000.00|0.00"},
      {"@ReportosMostrar = 1 , @estadoRepCta = null", "110|10000.00|27000.00|0.00|0.00|5000.00|0.00"},
  };
  for (const auto& k : casos) EXPECT_EQ(Montos(k.filtro), k.montos) << k.filtro;
  // The procedure refuses beyond what the look-up offers.
  const auto excede = Ejecute("custodia", Devolucion("ALDEB", "3000.01", "110", "XSBMUN017407"));
  EXPECT_EQ(Errores(excede), "El monto a devolver excede lo traspasado al reporto.\n");
  // The waiting return rejected: its detail keeps the 2,000.00 asked as rejected, the entry's
  // rejected amount counts it as its detail does, and the 2,000.00 can be asked again.
  Decida("sp_RechazaDevolRepCtaInterfaz", "@montoDevueltoAct");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeDetReportosCuenta 110 ,@ReportosMostrar = 0", 100, {16, 12, 13, 14}),
            "INCLUIDO|0.00|25000.00|0.00;APROBADO|0.00|0.00|0.00;APROBADO|5000.00|0.00|0.00;"
            "RECHAZADO|0.00|0.00|2000.00");
  EXPECT_EQ(Montos("@ReportosMostrar = 1 , @estadoRepCta = 'PENDDEV'"), "");
  EXPECT_EQ(Montos("@ReportosMostrar = 0 "), "110|10000.00|25000.00|2000.00|0.00|5000.00|0.00");
}

// One ISIN has one next coupon date: a demo entry's is the one a new entry of the issue gets.
class CuponReporto : public LibrosReporto {};

TEST_F(CuponReporto, ElProximoCuponDeUnIsinEsUno) {
  EXPECT_EQ(Filas("select isin, count(distinct FechaVencimiento) from REPORTOSCUENTA group by isin order by isin"),
            "KTMHAC011488|1;KTMHAC078107|1;XSBMUN017407|1");
  // ALDEB's entries of two issues taken away with their moves, new contributions open entries of them again.
  // (a repair of the file: no request may take away entries that pledge)
  EXPECT_TRUE(carpeta_->EscribaAlLado("custodia",
                                  "DELETE FROM DETREPORTOSCUENTA WHERE IdReporto IN (100, 110); "
                                  "DELETE FROM REPORTOSCUENTA WHERE IdReporto IN (100, 110); "
                                  "DELETE FROM ISINSALDOREPORTOENCUENTA WHERE IdReporto IN (100, 110)"));
  ASSERT_EQ(Filas("select count(*) from REPORTOSCUENTA where IdReporto in (100, 110)"), "0");
  EXPECT_EQ(Filas(Traslado("021010000005052", "XSBMUN017407", "10.00", "023020000000006 - REPORTO EN CUENTA DOLARES"),
                  1),
            "0|132");
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "10.00"), 1), "0|133");
  EXPECT_EQ(Filas("select a.IdReporto, convert(char(10), a.FechaVencimiento, 103), "
                  "convert(char(10), b.FechaVencimiento, 103) from REPORTOSCUENTA a, REPORTOSCUENTA b "
                  "where a.IdReporto in (132, 133) and b.isin = a.isin and b.nem_dep = 'BOREA' order by a.IdReporto"),
            "132|10/01/2027|10/01/2027;133|15/01/2030|15/01/2030");
}

// An account short of cover shows it, and only the market makes it so: BOREA's dollar balance,
// 1,500.00 of open positions, takes its waiting 25,000.00 (19,978.12 available); a return of
// 24,000.00 would free 20,619.00 of it and is refused, nothing written. The issue's price then
// falls to 3.95: the 25,000.00 are valued 987.50 (859.12 after margin and compliance), so
// x = -640.88: the available balance is negative, the overdraft and the daily file's call 640.88,
// the movements add up to it and the screen's view reads it; no further return is requested, nor
// approved the one asked while the balance was covered, nothing written.
class SobregiroReporto : public LibrosReporto {};

TEST_F(SobregiroReporto, UnaCuentaSinCoberturaMuestraSuSaldoNegativo) {
  const std::string borea = "021020000001741";
  const auto decida = [this](const std::string& proc, const std::string& detalle, const std::string& monto) {
    const auto salida = EjecuteComo("APROBADO", "custodia", Decision(proc, "APROBADO", "120", detalle, monto, "'SAC-5'"));
    EXPECT_EQ(Errores(salida), "");
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1, {1}), "0");
  };
  const std::string saldo =
      "select SaldoValorado, SaldoDisponible, SaldoSobreGiro, SaldoDevuelto from SALDOREPORTOCUENTA where Id = 5";
  decida("sp_AprobarRecCtaInterfaz", "1007", "@montoTraspasoAct");
  EXPECT_EQ(Filas(saldo), "24687.50|19978.12|0.00|0.00");
  // A return asked while the balance is covered waits.
  EXPECT_EQ(Filas(Devolucion("BOREA", "100.00", "120", "XSBMUN017407", borea), 1), "0");
  const std::string espera = Cuenta("select max(IdDetalle) from DETREPORTOSCUENTA");
  const std::string detalles = Cuenta("select count(*) from DETREPORTOSCUENTA");
  const auto excede = Ejecute("custodia", Devolucion("BOREA", "24000.00", "120", "XSBMUN017407", borea));
  EXPECT_EQ(Errores(excede), "El saldo disponible de la cuenta de reporto (19978.12) no cubre lo que libera la "
                             "devolución (20619.00), no se permite realizar devolución por ese monto.\n");
  EXPECT_EQ(TextoFilas(excede.Resultado(), 1), "1");
  EXPECT_EQ(Cuenta("select count(*) from DETREPORTOSCUENTA"), detalles);
  EXPECT_EQ(Filas(saldo), "24687.50|19978.12|0.00|0.00");
  // The market falls; the screen's balances show it at once.
  ASSERT_EQ(Precio("cambio", "BMUND", "bono$", "IBRD290710", "20261214", "3.95"), "");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'BOREA', "
                  "@nem_suc = 'BOREA', @cuenta = null, @cartera = 'EXT', @EsAprobador = 0",
                  100, {1, 7, 16, 17}),
            "5|987.50|-640.88|640.88");
  EXPECT_EQ(Filas(saldo), "987.50|-640.88|640.88|0.00");
  EXPECT_EQ(Desacuerdos(), "");
  EXPECT_EQ(Filas("select SaldoDisponible-SaldoSobreGiro from vwSaldoReportosCuenta where Id = 5"), "-640.88");
  EXPECT_EQ(Filas("exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'BOREA'", 100,
                  {1, 17, 18, 21}),
            "2|0.00|14018817.15|0.00;5|640.88|-640.88|640.88");
  const auto salida = Ejecute("custodia", Devolucion("BOREA", "10.00", "120", "XSBMUN017407", borea));
  EXPECT_EQ(Errores(salida), "La cuenta de reporto tiene saldo negativo, no se permite realizar devoluciones.\n");
  EXPECT_EQ(TextoFilas(salida.Resultado(), 1), "1");
  EXPECT_EQ(Cuenta("select count(*) from DETREPORTOSCUENTA"), detalles);
  // The return asked while the balance was covered is not approved once it lacks cover.
  const auto aprobacion = EjecuteComo("APROBADO", "custodia", Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "120",
                                                                         espera, "@montoDevueltoAct", "'SAC-6'"));
  EXPECT_EQ(Errores(aprobacion), "La cuenta de reporto tiene saldo negativo, no se permite realizar devoluciones.\n");
  EXPECT_EQ(Filas(saldo), "987.50|-640.88|640.88|0.00");
  EXPECT_EQ(Cuenta("select Estado from DETREPORTOSCUENTA where IdDetalle = " + espera), "PENDDEV");
}

// The server checks a return's cover at the day's price, after the balance is valued again at it,
// whether the return is asked or approved: BOREA's dollar balance (25,000.00 in repo, 1,500.00 of
// open positions) as the issue's price moves. At 10.00 it has 675.00 available, so 10,000.00
// (870.00 freed) is refused, although at the old price it was covered; at 5.00 it lacks 412.50,
// so neither a new return nor the one waiting goes through. Each refusal writes nothing, and the
// screen's balances show the balance as the revaluation leaves it.
class CoberturaReporto : public LibrosReporto {};

TEST_F(CoberturaReporto, LaDevolucionSeCubreAlPrecioDelDia) {
  const std::string borea = "021020000001741";
  const std::string negativo = "La cuenta de reporto tiene saldo negativo, no se permite realizar devoluciones.\n";
  const auto sinCobertura = [](const std::string& disponible, const std::string& libera) {
    return "El saldo disponible de la cuenta de reporto (" + disponible + ") no cubre lo que libera la devolución (" +
           libera + "), no se permite realizar devolución por ese monto.\n";
  };
  ASSERT_EQ(Errores(EjecuteComo("APROBADO", "custodia",
                                Decision("sp_AprobarRecCtaInterfaz", "APROBADO", "120", "1007", "@montoTraspasoAct",
                                         "'SAC-5'"))),
            "");
  const auto pedir = [&](const char* monto) { return Devolucion("BOREA", monto, "120", "XSBMUN017407", borea, "CORRBORE"); };
  const std::string siguiente = Cuenta("select max(IdDetalle) + 1 from DETREPORTOSCUENTA");
  const std::string aprobar = Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "120", siguiente,
                                       "@montoDevueltoAct", "'SAC-6'");
  const struct {
    const char *precio, *login;
    std::string sql, error, fila;
    int nuevos;         // details written
    const char* saldo;  // valued, available and overdraft as the screen shows them after
  } pasos[] = {
      {"98.75", "CORRBORE", pedir("24000.00"), sinCobertura("19978.12", "20619.00"), "1", 0, "24687.50|19978.12|0.00"},
      {"98.75", "CORRBORE", pedir("2000.00"), "", "0", 1, "24687.50|19978.12|0.00"},
      {"10", "CORRBORE", pedir("10000.00"), sinCobertura("675.00", "870.00"), "1", 0, "2500.00|675.00|0.00"},
      {"5", "APROBADO", aprobar, negativo, "1", 0, "1250.00|-412.50|412.50"},
      {"5", "CORRBORE", pedir("100.00"), negativo, "1", 0, "1250.00|-412.50|412.50"},
  };
  const std::string estados = "select IdDetalle, Estado, MontoPendiente from DETREPORTOSCUENTA order by IdDetalle";
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.sql);
    ASSERT_EQ(Precio("cambio", "BMUND", "bono$", "IBRD290710", "20261214", k.precio), "");
    const int detalles = std::stoi(Cuenta("select count(*) from DETREPORTOSCUENTA"));
    const std::string antes = Filas(estados);
    const auto salida = EjecuteComo(k.login, "custodia", k.sql);
    EXPECT_EQ(Errores(salida), k.error);
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1), k.fila);
    EXPECT_EQ(std::stoi(Cuenta("select count(*) from DETREPORTOSCUENTA")), detalles + k.nuevos);
    if (!k.nuevos) {
      EXPECT_EQ(Filas(estados), antes);
    }
    EXPECT_EQ(Filas("exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'BOREA', "
                    "@nem_suc = 'BOREA', @cuenta = null, @cartera = 'EXT', @EsAprobador = 0",
                    100, {7, 16, 17}),
              k.saldo);
    EXPECT_EQ(Desacuerdos(), "");
  }
  EXPECT_EQ(Cuenta("select convert(varchar, MontoTraspasado - MontoDevuelto) from REPORTOSCUENTA where IdReporto = 120"),
            "25000.00");
}

// A price of the day reaches every balance that holds the issue, whatever moved: with today's
// price of the issue set to 99.50 and one contribution moving ALDEB's balance, BOREA's and
// DEPAL's balances hold their 40,000.00 at 99.50 too (15,106,355.00 valued, 755,317.75 margin,
// 302,127.10 compliance). A price set again with nothing moved shows at once. Every balance of the
// day equals its file lines, and the screen's balances, the daily file and the contributions XML
// give the same figures.
class PrecioDeTodosReporto : public LibrosReporto {};

TEST_F(PrecioDeTodosReporto, UnPrecioDelDiaLlegaATodosLosSaldos) {
  const auto precio = [this](const char* p) { ASSERT_EQ(Precio("cambio", "MHAC", "TP", "T780781", "20261214", p), ""); };
  const std::string pantalla = "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'RUZAD', "
                               "@nem_suc = 'RUZAD', @cuenta = null, @cartera = 'GOB', @EsAprobador = 1";
  const std::string diario = "exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'RUZAD'";
  const struct {
    const char *precio, *moverAldeb, *saldos;  // valued|margin|compliance of balances 1 to 3
  } pasos[] = {
      {"99.5", "1000.00",
       "1|15107350.00|755367.50|302147.00;2|15106355.00|755317.75|302127.10;3|15106355.00|755317.75|302127.10"},
      {"99", nullptr,
       "1|15107145.00|755357.25|302142.90;2|15106155.00|755307.75|302123.10;3|15106155.00|755307.75|302123.10"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.precio);
    precio(k.precio);
    if (k.moverAldeb) {
      EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", k.moverAldeb), 1), "0|100");
    }
    EXPECT_EQ(Filas(pantalla, 100, {1, 7, 13, 18}), k.saldos);
    EXPECT_EQ(Filas(diario, 100, {1, 7, 13, 14}).substr(0, std::string(k.saldos).size()), k.saldos);
    EXPECT_EQ(Desacuerdos(), "");
    for (const char* dep : {"ALDEB", "BOREA", "DEPAL"}) {
      SCOPED_TRACE(dep);
      const std::string xml = Filas(std::string("execute custodia..sp_INT_AporteReportoCtaXML @nem_dep='") + dep +
                                        "', @moneda=null, @cliente=null, @num_isi='KTMHAC078107', @sistema='SELKA', "
                                        "@proceso='CIINSALD', @empresa='RUZAD', @usuario='APROBADO'",
                                    1, {7, 9, 12, 14, 8});
      const std::string archivo = Filas(std::string("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', "
                                                    "@nem_dep = '") + dep + "'",
                                        1, {8, 9, 10, 12, 14});
      EXPECT_EQ(xml, archivo);
    }
  }
}

// Reading the books writes nothing, whoever reads: with the issue's price changed by a plain
// statement (which brings the books to it as it ends), the screens' balances of a broker and of
// the approving entity, a balance's movements, the two files and the entry panel leave the
// balances, their movements and the entries' prices as they were. The price written as the system writes it then values every
// balance holding the issue again, its movements under the system's user, and the books agree.
class LecturaReporto : public LibrosReporto {};

TEST_F(LecturaReporto, LeerLosLibrosNoEscribeNada) {
  const std::string libros =
      "select (select count(*) from MOVSALDOREPORTOCUENTA), (select count(*) from SALDOREPORTOCUENTA), "
      "(select sum(SaldoValorado) from SALDOREPORTOCUENTA), (select sum(PrecioSucio) from REPORTOSCUENTA)";
  ASSERT_EQ(Errores(Ejecute("custodia", "update estandar..VEPREMER set precio = 101 where serie = 'T780781' "
                                        "and fec_vec = '20261214'")),
            "");
  const std::string antes = Filas(libros);
  const struct {
    const char *login, *sql;
  } lecturas[] = {
      {"CORRBORE", "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'BOREA', "
                   "@nem_suc = 'BOREA', @cuenta = null, @cartera = null, @EsAprobador = 0"},
      {"APROBADO", "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'RUZAD', "
                   "@nem_suc = 'RUZAD', @cuenta = null, @cartera = null, @EsAprobador = 1"},
      {"APROBADO", "exec custodia..sp_ExtraeDetSaldoReportoCta @IdSaldo = 1, @Fecha = '20261214', @TipoSaldo = null"},
      {"APROBADO", "exec custodia..sp_DetalleSaldoDiarioRepCta @Fecha = '20261214', @nem_dep = 'RUZAD'"},
      {"CORRBORE", "exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'BOREA'"},
      {"CORRBORE", "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP', "
                   "@Serie = 'T780781', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 1000.00"},
  };
  for (const auto& k : lecturas) {
    SCOPED_TRACE(k.sql);
    const auto salida = EjecuteComo(k.login, "custodia", k.sql);
    EXPECT_EQ(Errores(salida), "");
    EXPECT_NE(salida.Resultado(), nullptr);
    EXPECT_EQ(Filas(libros), antes);
  }
  ASSERT_EQ(Precio("cambio", "MHAC", "TP", "T780781", "20261214", "101"), "");
  EXPECT_EQ(Filas("select distinct IdSaldo, Usuario from MOVSALDOREPORTOCUENTA where TipoSaldo = 'RV' order by IdSaldo"),
            "1|SISTEMA;2|SISTEMA;3|SISTEMA");
  EXPECT_EQ(Desacuerdos(), "");
}

// A price is written by whatever path: a plain statement, the price vector's maintenance, a
// statement that changes nothing. Each brings every balance holding the issue to the new price
// when it ends, its movements under the system's user, whoever wrote it; the books agree at once,
// and a read after it writes nothing.
class PrecioPorCualquierCamino : public LibrosReporto {};

TEST_F(PrecioPorCualquierCamino, ElPrecioEscritoRevaloraAlTerminar) {
  const std::string revaloraciones = "select IdSaldo, Usuario, Credito from MOVSALDOREPORTOCUENTA where TipoSaldo = 'RV' "
                                     "order by IdMovimiento";
  const struct {
    const char *caso, *sql, *movimientos;
  } pasos[] = {
      {"plain update", "update estandar..VEPREMER set precio = 101 where serie = 'T780781' and fec_vec = '20261214'",
       "1|SISTEMA|700.00;2|SISTEMA|700.00;3|SISTEMA|700.00"},
      {"maintenance", "exec estandar..sp_cambio_VEPREMER @nemo_emi = 'MHAC', @nemo_ins = 'TP', @serie = 'T780781', "
                      "@fec_vec = '20261214', @precio = 100",
       "1|SISTEMA|700.00;2|SISTEMA|700.00;3|SISTEMA|700.00;1|SISTEMA|0.00;2|SISTEMA|0.00;3|SISTEMA|0.00"},
      {"nothing changed", "update estandar..VEPREMER set precio = precio where serie = 'T780781'",
       "1|SISTEMA|700.00;2|SISTEMA|700.00;3|SISTEMA|700.00;1|SISTEMA|0.00;2|SISTEMA|0.00;3|SISTEMA|0.00"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.caso);
    ASSERT_EQ(Errores(Ejecute("custodia", k.sql)), "");
    EXPECT_EQ(Filas(revaloraciones), k.movimientos);
    EXPECT_EQ(Desacuerdos(), "");
  }
  const std::string libros = "select count(*), sum(Debito), sum(Credito) from MOVSALDOREPORTOCUENTA";
  const std::string antes = Filas(libros);
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia",
                                "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261214', @nem_dep = 'BOREA', "
                                "@nem_suc = 'BOREA', @cuenta = null, @cartera = null, @EsAprobador = 0")),
            "");
  EXPECT_EQ(Filas(libros), antes);
}

// A past day's file lists what each entry held at the end of that day, at that day's price: the
// issue's price of the 14th set to 101.00 late that day, after the books were last read; on the
// 15th ALDEB contributes 10,000.00 to entry 100 (40,000.00 since the 1st) and has 10,000.00 of
// entry 111 returned. The file of the 14th still lists 40,000.00 (at 101.00) and 30,000.00, as
// the balance of the 14th holds them, brought to its day's price before it was carried; the file
// of the 15th 50,000.00 and 20,000.00. Every balance of each day equals its file lines.
class CarteraOtroDiaReporto : public LibrosReporto {};

TEST_F(CarteraOtroDiaReporto, UnDiaPasadoListaLoQueTeniaEseDia) {
  servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 18, 0, 0, 0}; });
  ASSERT_EQ(Precio("cambio", "MHAC", "TP", "T780781", "20261214", "101"), "");
  servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 15, 10, 0, 0, 0}; });
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "10000.00"), 1), "0|100");
  EXPECT_EQ(Errores(EjecuteComo("APROBADO", "custodia",
                                Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "111", "1004",
                                         "@montoDevueltoAct", "null"))),
            "");
  const struct {
    const char *dia, *archivo;
  } dias[] = {
      {"20261214", "1|14/12/2026|KTMHAC078107|40000.00|40400.00;1|14/12/2026|KTMHAC011488|30000.00|15066555.00"},
      {"20261215", "1|15/12/2026|KTMHAC078107|50000.00|50500.00;1|15/12/2026|KTMHAC011488|20000.00|10044370.00"},
  };
  for (const auto& k : dias) {
    SCOPED_TRACE(k.dia);
    EXPECT_EQ(Filas(std::string("exec custodia..sp_DetalleCarteraRepCta @Fecha = '") + k.dia + "', @nem_dep = 'ALDEB'",
                    100, {1, 2, 4, 8, 9}),
              k.archivo);
    EXPECT_EQ(Desacuerdos(k.dia), "");
  }
}

// One price a day. The issue's price of the 14th set to 101.00, the entry panel values 1,000.00 at
// 1,010.00 / 50.50 / 20.20; contributed to ALDEB's entry 100 (40,000.00 at 99.25), the books
// brought to the day by the price written value the entry's 40,000.00 again (700.00, 35.00 and
// 14.00, movements of their own), then the contribution's movements are the panel's figures. A
// price of 102.00 on the 15th carries every balance to that day and values the 41,000.00 again
// before the next contribution. The file and the contributions XML value at the day's price
// before any move too; after it the entry keeps the price and the balance equals the file. On the
// 14th every balance holding the issue is valued at 101.00 too, moved or not.
class PrecioDelDiaReporto : public LibrosReporto {};

TEST_F(PrecioDelDiaReporto, ElPrimerMovimientoDelDiaRevaloraLaEntrada) {
  const struct {
    int dia;
    const char *accion, *precio, *fecha, *solo, *panel, *antes, *xmlAntes, *movimientos, *archivo;
  } pasos[] = {
      {14, "cambio", "101", "20261214",
       "", "1010.00|101.00000000|50.50|20.20", "KTMHAC078107|40000.00|40400.00|2020.00|808.00|101.00000000",
       "KTMHAC078107|40000.00|40400.00|2020.00|808.00|101.00000000",
       "RV|0.00|700.00|REVALORACION|101.00000000;MG|35.00|0.00|MARGEN REVALORACION|101.00000000;"
       "CU|14.00|0.00|CUMPLIMIENTO REVALORACION|101.00000000;AP|0.00|1010.00|APORTE APROBADO|101.00000000;"
       "MG|50.50|0.00|MARGEN APORTE|101.00000000;CU|20.20|0.00|CUMPLIMIENTO APORTE|101.00000000",
       "KTMHAC078107|41000.00|41410.00|2070.50|828.20|101.00000000"},
      {15, "alta", "102", "20261215", "", "1020.00|102.00000000|51.00|20.40",
       "KTMHAC078107|41000.00|41820.00|2091.00|836.40|102.00000000",
       "KTMHAC078107|41000.00|41820.00|2091.00|836.40|102.00000000",
       "RV|0.00|410.00|REVALORACION|102.00000000;MG|20.50|0.00|MARGEN REVALORACION|102.00000000;"
       "CU|8.20|0.00|CUMPLIMIENTO REVALORACION|102.00000000;AP|0.00|1020.00|APORTE APROBADO|102.00000000;"
       "MG|51.00|0.00|MARGEN APORTE|102.00000000;CU|20.40|0.00|CUMPLIMIENTO APORTE|102.00000000",
       "KTMHAC078107|42000.00|42840.00|2142.00|856.80|102.00000000"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.fecha);
    servidor::FijeReloj([dia = k.dia] { return servidor::FechaHora{2026, 12, dia, 10, 0, 0, 0}; });
    ASSERT_EQ(Precio(k.accion, "MHAC", "TP", "T780781", k.fecha, k.precio), "");
    EXPECT_EQ(Filas("exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP', "
                    "@Serie = 'T780781', @Moneda = '01', @MonedaVal = 'KTC', @Monto = 1000.00",
                    1, {1, 2, 3, 7}),
              k.panel);
    const auto archivo = [&] {
      return Filas(std::string("exec custodia..sp_DetalleCarteraRepCta @Fecha = '") + k.fecha + "', @nem_dep = 'ALDEB'",
                   1, {4, 8, 9, 10, 12, 14});
    };
    const auto xml = [&] {
      return Filas("execute custodia..sp_INT_AporteReportoCtaXML @nem_dep='ALDEB', @moneda=null, @cliente=null, "
                   "@num_isi='KTMHAC078107', @sistema='SELKA', @proceso='CIINSALD', @empresa='RUZAD', "
                   "@usuario='APROBADO'",
                   1, {4, 7, 9, 12, 14, 8});
    };
    EXPECT_EQ(archivo(), k.antes);
    EXPECT_EQ(xml(), k.xmlAntes);
    EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "1000.00"), 1), "0|100");
    EXPECT_EQ(Filas(std::string("select TipoSaldo, Debito, Credito, Descripcion, Precio from MOVSALDOREPORTOCUENTA "
                                "where IdSaldo = 1 and convert(char(8), FechaMov, 112) = '") +
                    k.fecha + "' order by IdMovimiento"),
              k.movimientos);
    EXPECT_EQ(Desacuerdos(k.fecha, k.solo), "");
    EXPECT_EQ(archivo(), k.archivo);
    EXPECT_EQ(xml(), k.archivo);
    const std::string despues = k.archivo;
    EXPECT_EQ(Cuenta("select convert(varchar, PrecioSucio) from REPORTOSCUENTA where IdReporto = 100"),
              despues.substr(despues.rfind('|') + 1));
  }
  // An entry with nothing in repo takes the day's price without a movement, and what waits in it
  // is valued at that price: 26,000.00 of the dollar issue at 99.00 once 1,000.00 more waits.
  ASSERT_EQ(Precio("alta", "BMUND", "bono$", "IBRD290710", "20261215", "99"), "");
  EXPECT_EQ(Filas(Traslado("021010000005052", "XSBMUN017407", "1000.00", "023020000000006 - REPORTO EN CUENTA DOLARES",
                           "USD"),
                  1),
            "0|110");
  EXPECT_EQ(Filas("select convert(char(8), FechaSaldo, 112), SaldoValorado, SaldoPendienteValorado from "
                  "SALDOREPORTOCUENTA where Id = 4 order by FechaSaldo"),
            "20261214|0.00|24687.50;20261215|0.00|25740.00");
  EXPECT_EQ(Cuenta("select count(*) from MOVSALDOREPORTOCUENTA where IdSaldo = 4"), "0");
  EXPECT_EQ(Cuenta("select convert(varchar, PrecioSucio) from REPORTOSCUENTA where IdReporto = 110"), "99.00000000");
}

// Two equal currencies need no rate: without the colones-to-colones row the factor is still 1, a
// local contribution is taken and every colones line of the file is valued.
class MismaMonedaReporto : public LibrosReporto {};

TEST_F(MismaMonedaReporto, DosMonedasIgualesNoNecesitanTipoDeCambio) {
  ASSERT_EQ(Errores(Ejecute("custodia", "delete bursatil..FACTMULT where cod_mon = '01' and cod_liq = '01'")), "");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeFactorTipoCambio @monIns = '01', @monVal = 'KTC'", 1), "0|1.000000");
  EXPECT_EQ(Filas(Traslado("021010000005052", "KTMHAC078107", "1000.00"), 1), "0|100");
  EXPECT_EQ(Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB'", 1, {4, 8, 9}),
            "KTMHAC078107|41000.00|40692.50");
  EXPECT_EQ(Desacuerdos(), "");
}

// An amount enters the books as its columns keep it, and only when every amount it can reach
// fits them: a refusal writes nothing and leaves every balance, the file behind it and every entry
// as they were.
class MontosReporto : public LibrosReporto {
 protected:
  // `sql` sent as `login` (the administrator when none) is refused with a message holding `texto`,
  // and the books stand as `antes` read them.
  void EspereRehusado(const char* login, const std::string& sql, const std::string& texto, const std::string& antes) {
    const std::string errores = Errores(login ? EjecuteComo(login, "custodia", sql) : Ejecute("custodia", sql));
    EXPECT_NE(errores.find(texto), std::string::npos) << errores;
    EXPECT_EQ(Libros(), antes);
  }
  // Every balance, the day's file, every entry, and how many details, movements and guarantee
  // instructions there are.
  std::string Libros() {
    return Filas("select Id, SaldoValorado, SaldoMargen, SaldoCumplimiento, SaldoDisponible, SaldoRechazado, "
                 "SaldoPendienteValorado, SaldoDevuelto from SALDOREPORTOCUENTA order by Id, FechaSaldo") + "/" +
           Filas("exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = null", 1000,
                 {1, 4, 8, 9, 10, 12}) + "/" +
           Filas("select IdReporto, MontoTraspasado, MontoPendiente, MontoRechazado, MontoDevuelto from REPORTOSCUENTA "
                 "order by IdReporto") + "/" +
           Cuenta("select count(*) from DETREPORTOSCUENTA") + "/" + Cuenta("select count(*) from MOVSALDOREPORTOCUENTA") +
           "/" + Fila("bursatil", "select count(*) from TRASAPOR");
  }
  void Rechace(const std::string& id, const std::string& detalle) {
    const auto salida = EjecuteComo("APROBADO", "custodia",
                                    Decision("sp_RechazarRecCtaInterfaz", "APROBADO", id, detalle,
                                             "@montoRechazadoAct", "null"));
    EXPECT_EQ(Errores(salida), "");
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1), "0");
  }
  const std::string ultimo = "select max(IdDetalle) from DETREPORTOSCUENTA";
  const std::string dolares = "023020000000006 - REPORTO EN CUENTA DOLARES";
};

// 0.005 of KTMHAC011488 was valued at 0.005 and stored as 0.01, so balance 1 no longer added up
// to its file: an amount of more than two decimals is refused wherever it enters, and a cent is taken.
TEST_F(MontosReporto, UnTercerDecimalNoEntra) {
  const auto gerente = AbraComo("GERENTEP");  // the program verified the authorising user's password
  const std::string antes = Libros();
  const struct {
    const char* caso;
    std::string base, sql, error;
  } casos[] = {
      {"a local contribution", "custodia", Traslado("021010000005052", "KTMHAC011488", "0.005"),
       "El monto 0.005 no es válido: tiene más de dos decimales.\n"},
      {"a contribution from abroad", "custodia",
       Traslado("021010000005052", "XSBMUN017407", "1000.001", dolares, "USD"),
       "El monto 1000.001 no es válido: tiene más de dos decimales.\n"},
      {"a return", "custodia", Devolucion("ALDEB", "0.005", "111"),
       "El monto 0.005 no es válido: tiene más de dos decimales.\n"},
      {"the entry panel's valuation", "custodia",
       "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP$', @Serie = 'G$270523', "
       "@Moneda = '02', @MonedaVal = 'KTC', @Monto = 0.005",
       "El monto 0.005 no es válido: tiene más de dos decimales.\n"},
      {"a guarantee instruction's face", "bursatil", Garantia("100.005"),
       "El monto 100.005 no es válido: tiene más de dos decimales.\n"},
      {"a guarantee instruction's amount", "bursatil", Garantia("100.00", "2", "99.405"),
       "El monto 99.405 no es válido: tiene más de dos decimales.\n"},
      // the same amounts written another way are read as the server converts them
      {"a guarantee instruction's amount as a text", "bursatil", Garantia("100.00", "2", "'1e-3'"),
       "El monto 1e-3 no es un número válido.\n"},
      {"a guarantee instruction's amount in a float literal", "bursatil", Garantia("100.00", "2", "9.9405e1"),
       "El monto 99.405 no es válido: tiene más de dos decimales.\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const auto salida = EjecuteComo("CORREDOR", k.base, k.sql);
    EXPECT_EQ(Errores(salida), k.error);
    const std::string fila = TextoFilas(salida.Resultado(), 1);
    EXPECT_TRUE(fila == "1" || fila.empty() || fila == "-") << fila;
    EXPECT_EQ(Libros(), antes);
  }
  // A cent is taken, stored and valued as itself: the balance still adds up to its file.
  const auto centimo = EjecuteComo("CORREDOR", "custodia", Traslado("021010000005052", "KTMHAC011488", "0.01"));
  EXPECT_EQ(Errores(centimo), "");
  EXPECT_EQ(TextoFilas(centimo.Resultado(), 1), "0|111");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoTraspasado) from DETREPORTOSCUENTA where IdDetalle = (" + ultimo + ")"),
            "0.01");
  EXPECT_EQ(Desacuerdos(), "");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Garantia("100.00", "2", "99.40"))), "");
}

// A contribution of 9,000,000,000,000,000.00 from abroad, rejected, and another: rejecting the
// second would have taken the entry's rejected amount past numeric(18,2), so the trust could only
// approve it. A contribution enters only when the entry's moved and rejected amounts could take it
// with all that waits in it; up to that largest amount it enters and can be rejected.
TEST_F(MontosReporto, LoQueNoSePodriaRechazarNoEntra) {
  const char* const kCuenta = "021010000005052";
  const auto primero = EjecuteComo("CORREDOR", "custodia",
                                   Traslado(kCuenta, "XSBMUN017407", "9000000000000000.00", dolares, "USD"));
  ASSERT_EQ(Errores(primero), "");
  ASSERT_EQ(TextoFilas(primero.Resultado(), 1), "0|110");
  Rechace("110", Cuenta(ultimo));
  EXPECT_EQ(Cuenta("select convert(varchar, MontoRechazado) + '|' + convert(varchar, MontoPendiente) from "
                   "REPORTOSCUENTA where IdReporto = 110"),
            "9000000000000000.00|25000.00");
  const std::string antes = Libros();
  const struct {
    const char *monto, *error;
  } casos[] = {
      {"9000000000000000.00",
       "El monto 9000000000000000.00 no es válido: llevaría lo rechazado del reporto a 18000000000025000.00, más que "
       "el mayor monto que se guarda (9999999999999999.99).\n"},
      {"999999999975000.00",
       "El monto 999999999975000.00 no es válido: llevaría lo rechazado del reporto a 10000000000000000.00, más que el "
       "mayor monto que se guarda (9999999999999999.99).\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    const auto salida = EjecuteComo("CORREDOR", "custodia", Traslado(kCuenta, "XSBMUN017407", k.monto, dolares, "USD"));
    EXPECT_EQ(Errores(salida), k.error);
    EXPECT_EQ(TextoFilas(salida.Resultado(), 1), "1");
    EXPECT_EQ(Libros(), antes);
  }
  // The largest that fits enters, and is rejected with the 25,000.00 that waited before it.
  const auto mayor = EjecuteComo("CORREDOR", "custodia",
                                 Traslado(kCuenta, "XSBMUN017407", "999999999974999.99", dolares, "USD"));
  EXPECT_EQ(Errores(mayor), "");
  EXPECT_EQ(TextoFilas(mayor.Resultado(), 1), "0|110");
  Rechace("110", Cuenta(ultimo));
  Rechace("110", "1002");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoRechazado) + '|' + convert(varchar, MontoPendiente) from "
                   "REPORTOSCUENTA where IdReporto = 110"),
            "9999999999999999.99|0.00");
  EXPECT_EQ(Desacuerdos(), "");
}

// A balance takes the decisions of all its entries: with 4,937,500,000,000,000.00 rejected in
// balance 4 and 4,000,000,000,000,000.00 waiting in entry 110, the same waiting in a new entry of
// another account would have entered, each entry within the balance alone, and the second
// rejection failed past numeric(18,2). What the balance's other entries wait for counts at entry.
class SaldoDeVariasEntradas : public MontosReporto {};
TEST_F(SaldoDeVariasEntradas, LoQueEsperanLasOtrasEntradasCuenta) {
  const char* const kCuenta = "021010000005052";
  const char* const kOtra = "021010000004101";
  ASSERT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                Traslado(kCuenta, "XSBMUN017407", "5000000000000000.00", dolares, "USD"))),
            "");
  Rechace("110", Cuenta(ultimo));
  ASSERT_EQ(TextoFilas(EjecuteComo("CORREDOR", "custodia",
                                   Traslado(kCuenta, "XSBMUN017407", "4000000000000000.00", dolares, "USD"))
                           .Resultado(),
                       1),
            "0|110");
  const std::string espera = Cuenta(ultimo), antes = Libros();
  const struct {
    const char *monto, *error, *fila;
  } casos[] = {
      {"4000000000000000.00",
       "El monto 4000000000000000.00 no es válido: llevaría el saldo rechazado de la cuenta de reporto a "
       "12837500000024687.50, más que el mayor monto que se guarda (9999999999999999.99).\n",
       "1"},
      {"1000000000000000.00", "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    const auto salida = EjecuteComo("CORREDOR", "custodia", Traslado(kOtra, "XSBMUN017407", k.monto, dolares, "USD"));
    EXPECT_EQ(Errores(salida), k.error);
    if (*k.fila) {
      EXPECT_EQ(TextoFilas(salida.Resultado(), 1), k.fila);
      EXPECT_EQ(Libros(), antes);
    }
  }
  // What entered is rejected with what waited in entry 110.
  const std::string otra = Cuenta("select IdReporto from REPORTOSCUENTA where cuenta = '021010000004101'");
  Rechace("110", espera);
  Rechace(otra, Cuenta(ultimo));
  EXPECT_EQ(Cuenta("select convert(varchar, SaldoRechazado) from SALDOREPORTOCUENTA where Id = 4 and FechaSaldo = "
                   "(select max(FechaSaldo) from SALDOREPORTOCUENTA where Id = 4)"),
            "9875000000000000.00");
  EXPECT_EQ(Desacuerdos(), "");
}

// A depositant's balances of a day are sought by depositant and day, not found by passing over
// every balance of the day, so the read costs the same whatever the other balances
// (bench/bench_reglas); the approving entity's whole day is sought by day.
TEST_F(ReportoCuenta, LosSaldosDelDiaSeBuscanPorDepositanteYDia) {
  auto s = carpeta_->servidor().SesionAdministrador("custodia");
  const std::string dia = "declare @_desde datetime, @_hasta datetime, @nem_dep char(5) select @_desde = "
                          "convert(datetime, '20261214'), @_hasta = dateadd(day, 1, convert(datetime, '20261214')), "
                          "@nem_dep = 'ALDEB' select Id from SALDOREPORTOCUENTA where FechaSaldo >= @_desde "
                          "and FechaSaldo < @_hasta";
  const std::string depositante = s->PlanDe(dia + " and nem_dep = @nem_dep");
  EXPECT_NE(depositante.find("USING INDEX SALDOREPORTOCUENTA_saldo_depositante_dia (nem_dep=? AND FechaSaldo>? AND "
                             "FechaSaldo<?)"),
            std::string::npos)
      << depositante;
  const std::string todos = s->PlanDe(dia);
  EXPECT_NE(todos.find("USING INDEX SALDOREPORTOCUENTA_saldo_dia (FechaSaldo>? AND FechaSaldo<?)"), std::string::npos)
      << todos;
}

// The day's rate values every figure as the price does: changed by the administrator's maintenance
// (510.00) or by a plain statement (1,000.00), it brings every balance holding an issue of that
// currency to it as the request ends, with movements of its own under the system's user; balances 1
// to 3 stayed at 15,106,255.00 while their file said 15,247,900.00, and at 1,000.00 the last
// 20,000.00 of entry 111 could never be returned (its balance still held it at 505.25).
class TipoDeCambioReporto : public LibrosReporto {};

TEST_F(TipoDeCambioReporto, UnTipoDeCambioRevaloraComoUnPrecio) {
  const std::string saldos = "select Id, SaldoValorado, SaldoMargen, SaldoCumplimiento from SALDOREPORTOCUENTA "
                             "where Id <= 3 order by Id";
  const std::string alTipo = "select IdSaldo, Usuario, Credito, Debito from MOVSALDOREPORTOCUENTA where Descripcion "
                             "like '%REVALORACION TIPO DE CAMBIO' and TipoSaldo = 'RV' order by IdMovimiento";
  const auto tres = [](const std::string& fila) { return "1|" + fila + ";2|" + fila + ";3|" + fila; };
  EXPECT_EQ(Filas(saldos), tres("15106255.00|755312.75|302125.10"));
  const struct {
    const char *caso, *sql, *saldos, *movimientos;
  } pasos[] = {
      {"the administrator's maintenance",
       "exec bursatil..sp_cambio_FACTMULT @cod_mon = '02', @cod_liq = '01', @factor = 510", "15247900.00|762395.00|304958.00",
       "1|SISTEMA|141645.00|0.00;2|SISTEMA|141645.00|0.00;3|SISTEMA|141645.00|0.00"},
      {"a plain statement", "update bursatil..FACTMULT set factor = 1000 where cod_mon = '02' and cod_liq = '01'",
       "29859700.00|1492985.00|597194.00",
       "1|SISTEMA|141645.00|0.00;2|SISTEMA|141645.00|0.00;3|SISTEMA|141645.00|0.00;"
       "1|SISTEMA|14611800.00|0.00;2|SISTEMA|14611800.00|0.00;3|SISTEMA|14611800.00|0.00"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.caso);
    ASSERT_EQ(Errores(Ejecute("bursatil", k.sql)), "");
    EXPECT_EQ(Filas(saldos), tres(k.saldos));
    EXPECT_EQ(Filas(alTipo), k.movimientos);
    EXPECT_EQ(Desacuerdos(), "");
  }
  // What entry 111 holds is returned whole at the new rate: the 10,000.00 waiting, then the rest.
  const auto aprobado = [this](const std::string& detalle) {
    return Errores(EjecuteComo("APROBADO", "custodia",
                               Decision("sp_AprobarDevolRecCtaInterfaz", "APROBADO", "111", detalle, "@montoDevueltoAct",
                                        "null")));
  };
  EXPECT_EQ(aprobado("1004"), "");
  EXPECT_EQ(Filas(Devolucion("ALDEB", "20000.00", "111"), 1), "0");
  EXPECT_EQ(aprobado(Cuenta("select max(IdDetalle) from DETREPORTOSCUENTA")), "");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoDevuelto) from REPORTOSCUENTA where IdReporto = 111"), "30000.00");
  EXPECT_EQ(Desacuerdos(), "");
}

// A price or rate that would leave a balance unable to take a decision still open is refused whole,
// with a clear message and nothing written: with 5,000,000,000,000,000.00 waiting in entry 110 and
// 4,500,000,000,000,000.00 in another account's entry of balance 4 (both within the balance at
// 98.75), the day's price raised to 110 left them neither approvable nor rejectable (a raw 8115),
// and once the day's price was deleted, none could be recorded again at 112 (a raw 8115: the day
// kept no price). The day's price is not deleted under the balances it values; a price that fits
// is recorded in its place, and then each contribution is rejected, or approved and returned whole.
class PrecioQueCabeReporto : public MontosReporto {};

TEST_F(PrecioQueCabeReporto, NingunPrecioDejaUnAporteSinDecision) {
  const char* const kCuenta = "021010000005052";
  const char* const kOtra = "021010000004101";
  ASSERT_EQ(TextoFilas(EjecuteComo("CORREDOR", "custodia",
                                   Traslado(kCuenta, "XSBMUN017407", "5000000000000000.00", dolares, "USD"))
                           .Resultado(),
                       1),
            "0|110");
  const std::string primero = Cuenta(ultimo);
  ASSERT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                Traslado(kOtra, "XSBMUN017407", "4500000000000000.00", dolares, "USD"))),
            "");
  const std::string otra = Cuenta("select IdReporto from REPORTOSCUENTA where cuenta = '021010000004101'"),
                    segundo = Cuenta(ultimo);
  const std::string antes = Libros();
  const std::string precio = "select convert(varchar, precio) from VEPREMER where nemo_emi = 'BMUND' and serie = "
                             "'IBRD290710' and fec_vec = '20261214'";
  const std::string emision = "@nemo_emi = 'BMUND', @nemo_ins = 'bono$', @serie = 'IBRD290710', @fec_vec = '20261214'";
  const std::string noCabe = "Los precios y tipos de cambio del día llevarían el saldo valorado de la cuenta de reporto "
                             "(saldo 4) a ";
  const std::string mayor = ", más que el mayor monto que se guarda (9999999999999999.99): no se grabó nada.\n";
  const std::string factor = "select convert(varchar, factor) from FACTMULT where cod_mon = '02' and cod_liq = '01'";
  const struct {
    const char *caso, *base;
    std::string sql, error;
  } rehusados[] = {
      {"the day's price raised by a statement", "estandar",
       "update estandar..VEPREMER set precio = 110 where nemo_emi = 'BMUND' and fec_vec = '20261214'",
       noCabe + "10450000000027500.00" + mayor},
      {"the day's price recorded again higher", "estandar",
       "exec estandar..sp_cambio_VEPREMER " + emision + ", @precio = 112", noCabe + "10640000000028000.00" + mayor},
  };
  for (const auto& k : rehusados) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Errores(Ejecute(k.base, k.sql)), k.error);
    EXPECT_EQ(Fila("estandar", precio) + "|" + Fila("bursatil", factor), "98.750000|505.250000");
    EXPECT_EQ(Libros(), antes);
  }
  // Not deleted while it values the balances; corrected in place.
  const std::string baja = Errores(Ejecute("estandar", "exec estandar..sp_baja_VEPREMER " + emision));
  EXPECT_NE(baja.find("no se quita mientras los valore"), std::string::npos) << baja;
  EXPECT_EQ(Fila("estandar", precio), "98.750000");
  EXPECT_EQ(Libros(), antes);
  EXPECT_EQ(Errores(Ejecute("estandar", "exec estandar..sp_cambio_VEPREMER " + emision + ", @precio = 99")), "");
  EXPECT_EQ(Desacuerdos(), "");
  // Each contribution still decided: the first rejected, the second approved and returned whole.
  Rechace("110", primero);
  const auto decida = [this](const char* proc, const std::string& id, const std::string& detalle, const char* monto,
                             const char* sac) {
    EXPECT_EQ(Errores(EjecuteComo("APROBADO", "custodia", Decision(proc, "APROBADO", id, detalle, monto, sac))), "");
  };
  decida("sp_AprobarRecCtaInterfaz", otra, segundo, "@montoTraspasoAct", "'SAC-9'");
  EXPECT_EQ(Filas(Devolucion("ALDEB", "4500000000000000.00", otra, "XSBMUN017407", kOtra), 1), "0");
  decida("sp_AprobarDevolRecCtaInterfaz", otra, Cuenta(ultimo), "@montoDevueltoAct", "null");
  EXPECT_EQ(Cuenta("select convert(varchar, MontoTraspasado) + '|' + convert(varchar, MontoDevuelto) from "
                   "REPORTOSCUENTA where IdReporto = " + otra),
            "4500000000000000.00|4500000000000000.00");
  EXPECT_EQ(Desacuerdos(), "");
}

// An amount that would overflow a balance's column is refused with a clear message, nothing
// written, never the server's raw 8115: two contributions of 9,000,000,000,000,000.00 rejected
// today in entry 110, written beside the server (no request registers them: a balance's rejected
// figure is its day's rejections valued, which no statement sets by hand), would take balance 4's
// rejected figure beyond the largest amount kept as it is valued for the rejection of its 25,000.00.
class DesbordeReporto : public MontosReporto {};

TEST_F(DesbordeReporto, UnDesbordeSeExplicaYNoGrabaNada) {
  ASSERT_TRUE(carpeta_->EscribaAlLado(
      "custodia",
      "INSERT INTO DETREPORTOSCUENTA (IdDetalle, IdReporto, FechaRegistro, Depositaria, CuentaDepositaria, "
      "MontoTraspasado, MontoLiquidado, MontoDevuelto, MontoPendiente, MontoRechazado, MontoVencido, Estado, "
      "UsuarioIncluye, UsuarioConfirma, FechaConfirmacion) SELECT IdDetalle + 100, 110, FechaRegistro, Depositaria, "
      "CuentaDepositaria, 0, 0, 0, 0, 9000000000000000.00, 0, 'RECH', UsuarioIncluye, UsuarioConfirma, "
      "FechaConfirmacion FROM DETREPORTOSCUENTA WHERE IdDetalle IN (1005, 1010)"));
  const std::string antes = Libros();
  const auto salida = EjecuteComo("APROBADO", "custodia",
                                  Decision("sp_RechazarRecCtaInterfaz", "APROBADO", "110", "1002",
                                           "@montoRechazadoAct", "null"));
  EXPECT_EQ(Errores(salida),
            "La valoración llevaría el saldo rechazado de la cuenta de reporto a 17775000000000000.00, más que el mayor "
            "monto que se guarda (9999999999999999.99): no se grabó nada.\n");
  EXPECT_EQ(Libros(), antes);
}

// A balance's returned and rejected totals are its day's: after 9,000,000,000,000,000.00 of entry
// 110 returned, balance 4 refused any contribution above about 1,100,000,000,000,000.00 for ever,
// as its returned total only grew. The same day 5,000,000,000,000,000.00 is still refused (it could
// not be returned that day); the next day it enters, the day before keeps what it returned.
class DevueltoDelDiaReporto : public MontosReporto {};

TEST_F(DevueltoDelDiaReporto, LoDevueltoEsDelDia) {
  const char* const kCuenta = "021010000005052";
  const char* const kOtra = "021010000004101";
  const std::string nueve = "9000000000000000.00", cinco = "5000000000000000.00";
  const auto decida = [this](const char* proc, const std::string& detalle, const char* monto, const char* sac) {
    EXPECT_EQ(Errores(EjecuteComo("APROBADO", "custodia", Decision(proc, "APROBADO", "110", detalle, monto, sac))), "");
  };
  ASSERT_EQ(TextoFilas(EjecuteComo("CORREDOR", "custodia", Traslado(kCuenta, "XSBMUN017407", nueve, dolares, "USD"))
                           .Resultado(),
                       1),
            "0|110");
  decida("sp_AprobarRecCtaInterfaz", Cuenta(ultimo), "@montoTraspasoAct", "'SAC-7'");
  ASSERT_EQ(Filas(Devolucion("ALDEB", nueve, "110", "XSBMUN017407", kCuenta), 1), "0");
  decida("sp_AprobarDevolRecCtaInterfaz", Cuenta(ultimo), "@montoDevueltoAct", "null");
  const std::string devuelto = "select convert(char(8), FechaSaldo, 112), SaldoDevuelto from SALDOREPORTOCUENTA "
                               "where Id = 4 order by FechaSaldo";
  ASSERT_EQ(Filas(devuelto), "20261214|8887500000000000.00");
  const std::string antes = Libros();
  const auto otra = EjecuteComo("CORREDOR", "custodia", Traslado(kOtra, "XSBMUN017407", cinco, dolares, "USD"));
  EXPECT_EQ(Errores(otra), "El monto 5000000000000000.00 no es válido: llevaría el saldo devuelto de la cuenta de "
                           "reporto a 13825000000000000.00, más que el mayor monto que se guarda (9999999999999999.99).\n");
  EXPECT_EQ(Libros(), antes);
  servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 15, 9, 0, 0, 0}; });
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", Traslado(kOtra, "XSBMUN017407", cinco, dolares, "USD"))), "");
  EXPECT_EQ(Filas(devuelto), "20261214|8887500000000000.00;20261215|0.00");
  EXPECT_EQ(Desacuerdos("20261215", "4"), "");
}

// A balance's rejected figure is what its entries rejected that day, returns too: the approving
// entity's rejection of return 1004 (10,000.00 of entry 111, at 99.40 and 505.25) left balance 1's
// rejected figure at 14,887.50, its contribution's alone, and the rate changed later did not
// revalue it. Beside it the rejection of contribution 1002, counted as before.
class RechazadoDelSaldoReporto : public MontosReporto {};

TEST_F(RechazadoDelSaldoReporto, CadaRechazoCuentaEnElSaldoRechazado) {
  const std::string figuras = "select Id, SaldoRechazado, SaldoPendienteValorado from SALDOREPORTOCUENTA where Id in "
                              "(1, 4) order by Id";
  ASSERT_EQ(Filas(figuras), "1|14887.50|0.00;4|0.00|24687.50");
  const struct {
    const char* caso;
    std::string sql;
    const char* figuras;
  } pasos[] = {
      {"a return rejected",
       Decision("sp_RechazaDevolRepCtaInterfaz", "APROBADO", "111", "1004", "@montoDevueltoAct", "null"),
       "1|5037072.50|0.00;4|0.00|24687.50"},
      {"a contribution rejected",
       Decision("sp_RechazarRecCtaInterfaz", "APROBADO", "110", "1002", "@montoRechazadoAct", "null"),
       "1|5037072.50|0.00;4|24687.50|0.00"},
      {"the day's rate changed", "exec bursatil..sp_cambio_FACTMULT @cod_mon = '02', @cod_liq = '01', @factor = 510",
       "1|5084287.50|0.00;4|24687.50|0.00"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.caso);
    const bool decision = k.sql.find("Interfaz") != std::string::npos;
    EXPECT_EQ(Errores(decision ? EjecuteComo("APROBADO", "custodia", k.sql) : Ejecute("bursatil", k.sql)), "");
    EXPECT_EQ(Filas(figuras), k.figuras);
    EXPECT_EQ(Desacuerdos(), "");
  }
}

// An entry's rejected amount (the transfers grid's "Monto Rechazado") is every rejection of its
// details: the approving entity's rejection of return 1004 left entry 111's at 0.00 while the
// detail and the balance counted its 10,000.00. Beside it the rejection of contribution 1002,
// counted as before; the figure set by hand, by the administrator's statement or by a procedure of
// the approving entity's, is refused with the books as they were.
class RechazadoDelReporto : public MontosReporto {};

TEST_F(RechazadoDelReporto, CadaRechazoCuentaEnElMontoRechazado) {
  const std::string rechazados =
      "select IdReporto, MontoRechazado from REPORTOSCUENTA where IdReporto in (100, 110, 111) order by IdReporto";
  ASSERT_EQ(Filas(rechazados), "100|15000.00;110|0.00;111|0.00");
  const std::string antes = Libros();
  const struct {
    const char *caso, *login;
    std::string sql;
    const char* reporto;
  } rehusados[] = {
      {"the administrator's statement", nullptr, "update custodia..REPORTOSCUENTA set MontoRechazado = 0 where "
                                                 "IdReporto = 100", "100"},
      {"a procedure of the approving entity's", "APROBADO",
       pruebas::EscrituraDePrueba("custodia", "update REPORTOSCUENTA set MontoRechazado = 10000 where IdReporto = 111"),
       "111"},
  };
  for (const auto& k : rehusados) {
    SCOPED_TRACE(k.caso);
    EspereRehusado(k.login, k.sql,
                   std::string("El monto rechazado del reporto ") + k.reporto +
                       " se deriva de los aportes y las devoluciones rechazados de sus detalles",
                   antes);
  }
  const struct {
    const char* caso;
    std::string sql;
    const char* rechazados;
  } pasos[] = {
      {"a return rejected",
       Decision("sp_RechazaDevolRepCtaInterfaz", "APROBADO", "111", "1004", "@montoDevueltoAct", "null"),
       "100|15000.00;110|0.00;111|10000.00"},
      {"a contribution rejected",
       Decision("sp_RechazarRecCtaInterfaz", "APROBADO", "110", "1002", "@montoRechazadoAct", "null"),
       "100|15000.00;110|25000.00;111|10000.00"},
  };
  for (const auto& k : pasos) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Errores(EjecuteComo("APROBADO", "custodia", k.sql)), "");
    EXPECT_EQ(Filas(rechazados), k.rechazados);
    EXPECT_EQ(Desacuerdos(), "");
  }
}

// A rejected return's amount may be asked again, so what an entry rejects has no bound but its
// column: 5,000,000,000,000,000.00 returned and rejected, the same asked again would have taken
// the entry's rejected amount past numeric(18,2) when rejected. A return enters only when that
// amount could take it with every decision still open in the entry; a smaller one enters.
class DevolucionRechazadaReporto : public MontosReporto {};

TEST_F(DevolucionRechazadaReporto, LaDevolucionQueNoSePodriaRechazarNoEntra) {
  const char* const kCuenta = "021010000005052";
  const std::string cinco = "5000000000000000.00";
  const auto decida = [this](const char* proc, const char* monto, const char* sac) {
    EXPECT_EQ(Errores(EjecuteComo("APROBADO", "custodia", Decision(proc, "APROBADO", "110", Cuenta(ultimo), monto, sac))),
              "");
  };
  const auto devuelva = [&](const std::string& monto) {
    return EjecuteComo("CORREDOR", "custodia", Devolucion("ALDEB", monto, "110", "XSBMUN017407", kCuenta));
  };
  ASSERT_EQ(TextoFilas(EjecuteComo("CORREDOR", "custodia", Traslado(kCuenta, "XSBMUN017407", cinco, dolares, "USD"))
                           .Resultado(),
                       1),
            "0|110");
  decida("sp_AprobarRecCtaInterfaz", "@montoTraspasoAct", "'SAC-7'");
  ASSERT_EQ(TextoFilas(devuelva(cinco).Resultado(), 1), "0");
  decida("sp_RechazaDevolRepCtaInterfaz", "@montoDevueltoAct", "null");
  ASSERT_EQ(Cuenta("select MontoRechazado from REPORTOSCUENTA where IdReporto = 110"), cinco);
  const std::string antes = Libros();
  const auto otra = devuelva(cinco);
  EXPECT_EQ(Errores(otra), "El monto 5000000000000000.00 no es válido: llevaría lo rechazado del reporto a "
                           "10000000000025000.00, más que el mayor monto que se guarda (9999999999999999.99).\n");
  EXPECT_EQ(TextoFilas(otra.Resultado(), 1), "1");
  EXPECT_EQ(Libros(), antes);
  ASSERT_EQ(TextoFilas(devuelva("4999999999974999.99").Resultado(), 1), "0");
  decida("sp_RechazaDevolRepCtaInterfaz", "@montoDevueltoAct", "null");
  EXPECT_EQ(Cuenta("select MontoRechazado from REPORTOSCUENTA where IdReporto = 110"), "9999999999974999.99");
  EXPECT_EQ(Desacuerdos(), "");
}

// A balance's pending figure is what waits in its entries valued at the day's price and rate, and
// nothing else: set by hand, by the administrator's statement (0.00 over balance 4's 24,687.50) or
// by a procedure of the approving entity's (30,000.00 on balance 5), it was kept. Beside them a
// contribution registered and the day's price changed in place move it.
class PendienteDelSaldoReporto : public MontosReporto {};

TEST_F(PendienteDelSaldoReporto, ElPendienteSeDerivaDeLoQueEspera) {
  const std::string pendientes = "select Id, SaldoPendienteValorado from SALDOREPORTOCUENTA where Id >= 4 order by Id";
  ASSERT_EQ(Filas(pendientes), "4|24687.50;5|24687.50;6|24687.50");
  const std::string antes = Libros();
  const struct {
    const char *caso, *login;
    std::string sql;
    const char* saldo;
  } rehusados[] = {
      {"the administrator's statement", nullptr,
       "update custodia..SALDOREPORTOCUENTA set SaldoPendienteValorado = 0 where Id = 4", "4"},
      {"a procedure of the approving entity's", "APROBADO",
       pruebas::EscrituraDePrueba("custodia", "update SALDOREPORTOCUENTA set SaldoPendienteValorado = 30000 where Id = 5"),
       "5"},
  };
  for (const auto& k : rehusados) {
    SCOPED_TRACE(k.caso);
    EspereRehusado(k.login, k.sql,
                   std::string("El saldo pendiente valorado del saldo de reporto ") + k.saldo +
                       " del 2026-12-14 se deriva de los aportes que esperan aprobación",
                   antes);
  }
  ASSERT_EQ(TextoFilas(EjecuteComo("CORREDOR", "custodia",
                                   Traslado("021010000005052", "XSBMUN017407", "1000.00", dolares, "USD"))
                           .Resultado(),
                       1),
            "0|110");
  EXPECT_EQ(Filas(pendientes), "4|25675.00;5|24687.50;6|24687.50");
  EXPECT_EQ(Precio("cambio", "BMUND", "bono$", "IBRD290710", "20261214", "99"), "");
  EXPECT_EQ(Filas(pendientes), "4|25740.00;5|24750.00;6|24750.00");
  EXPECT_EQ(Desacuerdos(), "");
}

// A price or rate that values the day's balances stays while it does: the administrator's deletion
// of BMUND's price of the 14th was answered "Registro eliminado" and left balances 4 to 6 valued
// at a price no row held (no later price of that day could then be recorded: the day had none);
// T780781's of the 14th went back to the 11th's. Each is refused, the books as they were; the price
// is corrected in place, and a price or rate nothing is valued at is taken away.
class PrecioQueValoraReporto : public MontosReporto {};

TEST_F(PrecioQueValoraReporto, UnPrecioQueValoraNoSeQuita) {
  const std::string precios = "select count(*), sum(precio) from VEPREMER";
  const std::string factores = "select count(*), sum(factor) from FACTMULT";
  const std::string libros = Libros();
  const std::string antes = libros + "/" + Fila("estandar", precios) + "/" + Fila("bursatil", factores);
  const std::string valora = " valora los saldos de reporto en cuenta (";
  const std::string quita = ") de su día: no se quita mientras los valore; se corrige cambiando su ";
  const struct {
    const char *caso, *sql;
    std::string error;
  } rehusados[] = {
      {"the maintenance's deletion",
       "exec estandar..sp_baja_VEPREMER @nemo_emi = 'BMUND', @nemo_ins = 'bono$', @serie = 'IBRD290710', "
       "@fec_vec = '20261214'",
       "El precio de BMUND bono$ IBRD290710 del 20261214" + valora + "4, 5, 6" + quita + "precio: no se grabó nada.\n"},
      {"a statement, an earlier price standing",
       "delete estandar..VEPREMER where nemo_emi = 'MHAC' and serie = 'T780781' and fec_vec = '20261214'",
       "El precio de MHAC TP T780781 del 20261214" + valora + "1, 2, 3" + quita + "precio: no se grabó nada.\n"},
      {"moved to a later day",
       "update estandar..VEPREMER set fec_vec = '20261215' where nemo_emi = 'BMUND' and fec_vec = '20261214'",
       "El precio de BMUND bono$ IBRD290710 del 20261214" + valora + "4, 5, 6" + quita + "precio: no se grabó nada.\n"},
      {"the day's rate deleted", "exec bursatil..sp_baja_FACTMULT @cod_mon = '02', @cod_liq = '01'",
       "El tipo de cambio de la moneda 02 a la moneda 01" + valora + "1, 2, 3" + quita + "factor: no se grabó nada.\n"},
      {"the day's rate given other currencies",
       "update bursatil..FACTMULT set cod_liq = '03' where cod_mon = '02' and cod_liq = '01'",
       "El tipo de cambio de la moneda 02 a la moneda 01" + valora + "1, 2, 3" + quita + "factor: no se grabó nada.\n"},
  };
  for (const auto& k : rehusados) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Errores(Ejecute("estandar", k.sql)), k.error);
    EXPECT_EQ(Libros() + "/" + Fila("estandar", precios) + "/" + Fila("bursatil", factores), antes);
  }
  // What nothing is valued at goes: a price of an issue no balance holds, one of a later day.
  const struct {
    const char *caso, *sql;
  } aceptados[] = {
      {"an issue no balance holds", "exec estandar..sp_baja_VEPREMER @nemo_emi = 'BCCEN', @nemo_ins = 'BEM', "
                                    "@serie = 'B270324', @fec_vec = '20261214'"},
      {"a later day's price", "exec estandar..sp_alta_VEPREMER @nemo_emi = 'BMUND', @nemo_ins = 'bono$', "
                              "@serie = 'IBRD290710', @fec_vec = '20261220', @precio = 99.5 "
                              "exec estandar..sp_baja_VEPREMER @nemo_emi = 'BMUND', @nemo_ins = 'bono$', "
                              "@serie = 'IBRD290710', @fec_vec = '20261220'"},
  };
  for (const auto& k : aceptados) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Errores(Ejecute("estandar", k.sql)), "");
  }
  EXPECT_EQ(Libros(), libros);
  // The day's price corrected in place values the balances again.
  EXPECT_EQ(Precio("cambio", "BMUND", "bono$", "IBRD290710", "20261214", "99"), "");
  EXPECT_EQ(Filas("select Id, SaldoPendienteValorado from SALDOREPORTOCUENTA where Id >= 4 order by Id"),
            "4|24750.00;5|24750.00;6|24750.00");
  EXPECT_EQ(Desacuerdos(), "");
}

}  // namespace prueba_reporto_cuenta_cpp
