// The international custody reports' procedures on the demo data, called as the report screens
// call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "CarpetaPrueba.h"

namespace prueba_informes_internacionales_cpp {

class InformesInternacionales : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& sql, std::vector<int> columnas = {}) {
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores;
    return TextoFilas(r.Resultado(), 1000000, columnas);
  }
  static std::string SaldosNetos(const char* dep, const char* tipo, const char* fecha = "20261214",
                                 const char* cliente = "'000991'") {
    return std::string("execute custodia..sp_INT_InformeSaldosNetos\r\n @fecha='") + fecha + "'\r\n,@nem_dep=" + dep +
           "\r\n,@nem_suc=null\r\n,@moneda=null\r\n,@cliente=" + cliente + "\r\n,@isin=null\r\n,@tipo='" + tipo +
           "'\r\n,@sistema='VORTA'\r\n,@proceso='CIINSALD'\r\n,@empresa='KTL'\r\n,@usuario='DIRECTOR'";
  }
};

TEST_F(InformesInternacionales, SaldosNetosPorSeccionEnElOrdenDelInforme) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Llame(SaldosNetos("'BOREA'", "145")),
            "1|USTESU016290|000991|30000.00|BOREA|BOREALIS CORREDORES DE BOLSA S.A.|TESUS|tbill|T270318|02|DOLARES|"
            "INVERSIONES A&B <SUR> S.A.;"
            "4|USTESU016290|000991|15000.00|BOREA|BOREALIS CORREDORES DE BOLSA S.A.|TESUS|tbill|T270318|02|DOLARES|"
            "INVERSIONES A&B <SUR> S.A.;"
            "5|USTESU016290|000991|5000.00|BOREA|BOREALIS CORREDORES DE BOLSA S.A.|TESUS|tbill|T270318|02|DOLARES|"
            "INVERSIONES A&B <SUR> S.A.");
  EXPECT_EQ(Llame(SaldosNetos("'BOREA'", "45"), {1, 4}), "4|15000.00;5|5000.00");
  EXPECT_EQ(Llame(SaldosNetos("'BOREA'", "145", "20261109")), "") << "entered after the cut-off date";
  // The whole depositant: by currency, then section.
  auto r = Ejecute("custodia", SaldosNetos("'BOREA'", "145", "20261214", "null"));
  ASSERT_GT(r.Resultado()->Filas(), 4u);
  for (std::size_t i = 1; i < r.Resultado()->Filas(); ++i) {
    const std::string antes = std::string(r.Resultado()->Valor(i - 1, 9)) + std::string(r.Resultado()->Valor(i - 1, 0));
    EXPECT_LE(antes, std::string(r.Resultado()->Valor(i, 9)) + std::string(r.Resultado()->Valor(i, 0))) << i;
  }
}

// Every account the balance file builds from the entity and the client equals the one the
// registry keeps, check digit included.
TEST_F(InformesInternacionales, LaCarteraXmlDaLaCuentaDelRegistro) {
  auto r = Ejecute("custodia",
                   "execute custodia..sp_INT_InformeCarteraXML\r\n @fecha='20261214'\r\n,@nem_dep=null\r\n,@nem_suc=null"
                   "\r\n,@moneda=null\r\n,@cliente=null\r\n,@num_isi=null\r\n,@sistema='VORTA'\r\n,@proceso='CIINSALD'"
                   "\r\n,@empresa='KTL'\r\n,@usuario='DIRECTOR'\r\n,@tipo='145'");
  ASSERT_EQ(Errores(r), "");
  ASSERT_GT(r.Resultado()->Filas(), 10u);
  const std::string cuentas = TextoFilas(Ejecute("marbo", "select cuenta from marbo..CECUENTA").Resultado(), 100000, {});
  for (std::size_t i = 0; i < r.Resultado()->Filas(); ++i) {
    const std::string base = "02" + std::string(r.Resultado()->Valor(i, 5)) + "000" + std::string(r.Resultado()->Valor(i, 2));
    EXPECT_NE(cuentas.find(base), std::string::npos) << base;
  }
}

// FENIX's issues by currency: placed from custody, available less what is pledged; the state
// filter keeps the expired one out.
TEST_F(InformesInternacionales, SaldosDeLasEmisionesAnotadas) {
  const std::string llamada =
      "execute custodia..pa_INTER_InformeSaldosEmision\r\n @fecha='20261214'\r\n,@nem_emi='FENIX'\r\n,@moneda=null"
      "\r\n,@isin=null\r\n,@estado='";
  const std::string cierre = "'\r\n,@sistema='VORTA'\r\n,@proceso='CISALEMI'\r\n,@empresa='FENIX'\r\n,@usuario='EMISOR'";
  EXPECT_EQ(Llame(llamada + "T" + cierre),
            "14/12/2026|KTFENI016009|01|COLONES|900000000.00|25000000.00|20000000.00|5000000.00|0.00;"
            "14/12/2026|KTFENI016017|01|COLONES|400000000.00|0.00|0.00|0.00|400000000.00;"
            "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|200000.00|180000.00|20000.00|0.00;"
            "14/12/2026|KTFENI015183|02|DOLARES|3000000.00|0.00|0.00|0.00|250000.00");
  EXPECT_EQ(Llame(llamada + "V" + cierre, {2}), "KTFENI016017");
  EXPECT_EQ(Llame(llamada + "A" + cierre, {2}), "KTFENI016009;KTFENI014814;KTFENI015183");
}

// The report's statement with the optional arguments it sends, and the receiver's file.
TEST_F(InformesInternacionales, MovimientosDelPeriodoYSuArchivo) {
  const std::string periodo =
      " @nem_dep='ALDEB'\r\n,@nem_suc=null\r\n,@fecha_desde='20261201'\r\n,@fecha_hasta='20261214'\r\n";
  EXPECT_EQ(Llame("execute custodia..sp_INT_InformeMovCustodia\r\n" + periodo, {1, 2, 3, 4, 10, 13, 14, 15}),
            "02|01|02/12/2026|202600001401|25000.00|ENTRADA A CUSTODIA|ALDEB|ALDEB;"
            "02|03|03/12/2026|202600001402|5000.00|TRASPASO ENTRE CUENTAS|ALDEB|ALDEB;"
            "03|02|04/12/2026|202600001403|1500.50|SALIDA DE CUSTODIA|ALDEB|ALDEB");
  EXPECT_EQ(Llame("execute custodia..sp_INT_InformeMovCustodia\r\n" + periodo + ",@custodio=1\r\n,@cliente='000240'\r\n",
                  {4}),
            "202600001403");
  EXPECT_EQ(Llame("execute sp_INT_InformeMovCustodiaXML  @nem_dep=null\r\n,@nem_suc=null\r\n,@fecha_desde='20261201'"
                  "\r\n,@fecha_hasta='20261231'\r\n,@sistema='VORTA'\r\n,@proceso='CIINMOVCUS'\r\n,@empresa='KTL'"
                  "\r\n,@usuario='DIRECTOR'\r\n",
                  {2, 7, 11, 13, 16, 17, 18}),
            "02/12/2026 00:00:00 AM|000112|101|01|USTESU016290|101|CS-1401;"
            "03/12/2026 00:00:00 AM|000112|101|03|USTESU016290|103|;"
            "04/12/2026 00:00:00 AM|000240|101|02|DEGERM017770|102|CS-1403;"
            "|000991|102|01|USTESU016290|101|");
}

// The trust's open positions: sections 2 and 3 of the net balances, the tripartite file's rows
// with the traded value today or at term, and the contributions.
TEST_F(InformesInternacionales, PosicionesAbiertasDelFideicomiso) {
  EXPECT_EQ(Llame(SaldosNetos("'ALDEB'", "23", "20261214", "null"), {1, 2, 3, 4}),
            "2|KTMHAC010373|000112|1000000.00;3|KTMHAC011488|000240|50000.00");
  const std::string recompras =
      "execute custodia..sp_INT_consultaRecompras\r\n@fecha='20261214',\r\n@nem_dep=null,\r\n@nem_suc=null,"
      "\r\n@moneda=null,\r\n@cliente=null,\r\n@num_isi=null,\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',"
      "\r\n@empresa='KTL',\r\n@usuario='OPERADOR',\r\n@tipo='23',\r\n@extraeTransado=";
  EXPECT_EQ(Llame(recompras + "'H'"),
            "000112|1000000.00|30/12/2026|RT-2026-001|KTMHAC010373|1000000.00|101|985000.00|2;"
            "000240|50000.00|05/01/2027|RT-2026-002|KTMHAC011488|50000.00|101|49100.00|1;"
            "000991|2000000.00|10/01/2027|RT-2026-003|KTMHAC010373|2000000.00|102|1970000.00|1;"
            "000000|75000.00|11/01/2027|RT-2026-004|KTMHAC011488|75000.00|301|73500.00|2");
  EXPECT_EQ(Llame(recompras + "'P'", {8}), "992500.00;49650.50;1985000.00;74200.00");
  // The contributions file: ALDEB's repo-in-account entries approved and not returned, valued at
  // their dirty price and the day's rate to the valuation currency (the dollar issue at 505.25
  // colones); the one waiting approval is not in it.
  EXPECT_EQ(Llame("execute custodia..sp_INT_AporteReportoCtaXML\r\n@nem_dep='ALDEB',\r\n@moneda=null,\r\n"
                  "@cliente=null,\r\n@num_isi=null,\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n"
                  "@empresa='RUZAD',\r\n@usuario='APROBADO'"),
            "ALDEB|A|021010000005052|KTMHAC078107|01|01|40000.00|99.25000000|39700.00|GOB|1.000000|1985.00|5.0000|"
            "794.00|2.0000;"
            "ALDEB|A|021010000005052|KTMHAC011488|02|01|30000.00|99.40000000|15066555.00|GOB|505.250000|753327.75|"
            "5.0000|301331.10|2.0000");
  // The trust sees every contribution to its repo accounts.
  EXPECT_EQ(Llame("execute custodia..sp_INT_AporteReportoCtaXML\r\n@nem_dep='RUZAD',\r\n@moneda='01',\r\n"
                  "@cliente='000505',\r\n@num_isi='KTMHAC011488',\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n"
                  "@empresa='RUZAD',\r\n@usuario='APROBADO'",
                  {1, 4, 7}),
            "ALDEB|KTMHAC011488|30000.00");
}

// The daily maturities as the screen calls them: to pay or paid, by date or by client, the
// custodian as a bare number, the depositant pair; the repurchases in their 16 columns.
TEST_F(InformesInternacionales, LosVencimientosDelDia) {
  const auto llamada = [](const std::string& argumentos) {
    return " exec custodia..sp_INT_ExtraeVencimientos '20261214','20261215'," + argumentos;
  };
  EXPECT_EQ(Llame(llamada("null,null,null,null,null,null,null,null,null,0,'FV'"), {14, 3, 4, 6}),
            "ALDEB|14/12/2026|202600000035|000112;ALDEB|14/12/2026|202600000042|050104;"
            "ALDEB|15/12/2026|202600000028|000240;BOREA|14/12/2026|202600000049|000174");
  EXPECT_EQ(Llame(llamada("'ALDEB','ALDEB',null,null,null,null,null,null,null,0,'CL'"), {4, 6, 13}),
            "202600000035|000112|ROJAS UGALDE JOSE;202600000028|000240|ALFARO QUESADA ANA");
  EXPECT_EQ(Llame(llamada("null,null,'03',null,2,null,null,null,null,0,'FV'"), {1, 2, 4, 12, 21}),
            "03|EUROS|202600000028||2054.71");
  EXPECT_EQ(Llame(" exec custodia..sp_INT_ExtraeVencimientos '20261213','20261213',null,null,null,null,null,null,"
                  "null,null,null,1,'FV'",
                  {4, 12}),
            "202600000035|CUPON PAGADO");
  EXPECT_EQ(Llame(" exec custodia..sp_INT_ExtraeVencimientos '20261216','20261231',null,null,null,null,null,null,"
                  "null,null,null,0,'FV'"),
            "")
      << "the payments only projected are the projection's";
  const std::string recompras = Llame(
      " exec custodia..sp_INT_ExtraeVencRecompras null,null,null,null,null,null,null,null,null,null");
  EXPECT_EQ(recompras.substr(0, recompras.find('|')), "02");
  EXPECT_EQ(Llame(" exec custodia..sp_INT_ExtraeVencRecompras null,null,null,null,null,null,null,null,null,null",
                  {4, 14}),
            "202600000056|ALDEB;202600000063|BOREA");
  EXPECT_EQ(std::count(recompras.begin(), recompras.begin() + static_cast<long>(recompras.find(';')), '|'), 15);
}

}  // namespace prueba_informes_internacionales_cpp

namespace prueba_informes_internacionales_cpp {

std::string Cartera(const std::string& filtros, const char* tipo = "'1234'", const char* orden = "0",
                    const char* certificacion = "0", const char* archivo = "0") {
  return "execute custodia..sp_INT_InformeCarteraDep\r\n @fecha='20261214'" + filtros + "\r\n,@tipo=" + tipo +
         "\r\n,@ordenar_cliente=" + orden + "\r\n,@sistema='VORTA'\r\n,@proceso='CIINCUST'\r\n,@empresa='KTL'" +
         "\r\n,@usuario='DIRECTOR'\r\n,@certificacion=" + certificacion + "\r\n,@genera_archivo=" + archivo;
}

// A client's operations by currency and section: the available face (less settled, in process
// and reserved by direct transfers) with what is pending transfer, the titles of each operation
// with their count, face and rate.
TEST_F(InformesInternacionales, LaCarteraPorOperacionConSusTitulos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string cliente = "\r\n,@nem_dep='ALDEB'\r\n,@cliente='001471'";
  EXPECT_EQ(Llame(Cartera(cliente), {1, 2, 9, 10, 11, 12, 13, 21, 22, 23}),
            "1|202600000504|02|67000.00|1.0000|69000.00|1|000000002010|000000002010|1000.00;"
            "1|202600000511|02|106000.00|1.0000|0.00|0|||0.00;1|202600000518|02|143000.00|1.0000|0.00|0|||0.00;"
            "1|202600000525|02|180000.00|1.0000|0.00|0|||0.00;"
            "1|000000004512|03|25000.00|1.0850|30000.00|3|000000002001|000000002003|5000.00;"
            "1|202600000532|03|14000.00|1.0000|0.00|0|||0.00");
  EXPECT_EQ(Llame(Cartera(cliente + "\r\n,@operacion='000000004512'"), {3, 4, 5, 6, 8, 15, 16, 17, 18, 19, 20}),
            "DEGERM017770|bund|1|001471|15/02/2034|EUROS|ALDEB|ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|71235|"
            "NAVARRO BRENES GABRIELA");
  // The annotated part in section 4; the trust's position bought at term in section 2 with what
  // is paid at term; a section not asked for, or none, gives nothing.
  const std::string otro = "\r\n,@nem_dep='ALDEB'\r\n,@cliente='000112'\r\n,@moneda='01'";
  EXPECT_EQ(Llame(Cartera(otro), {1, 2, 5, 10, 14, 19}),
            "1|202600001100|2|3500.00||NY55910;2|RT-2026-001||1000000.00|992500.00|");
  EXPECT_EQ(Llame(Cartera(otro, "'13'"), {1, 2}), "1|202600001100");
  EXPECT_EQ(Llame(Cartera(otro, "null")), "");
  EXPECT_EQ(Llame(Cartera("\r\n,@nem_dep='ALDEB'\r\n,@cliente='000112'", "'4'"), {1, 2, 10}),
            "4|202600000049|10000.00;4|202600000056|10000.00;4|202600000063|10000.00;4|202600009301|20000.00");
  // A custodian or its account leaves the trust's positions out.
  EXPECT_EQ(Llame(Cartera(otro + "\r\n,@custodio=2\r\n,@cuenta='NY55910'"), {1, 2}), "1|202600001100");
}

// By depositant and branch, then by client, currency and section when asked, else by currency,
// section and client.
TEST_F(InformesInternacionales, LaCarteraOrdenadaPorClienteSiSePide) {
  for (const char* orden : {"0", "1"}) {
    auto r = Ejecute("custodia", Cartera("\r\n,@nem_dep='ALDEB'", "'1234'", orden));
    ASSERT_EQ(Errores(r), "");
    ASSERT_GT(r.Resultado()->Filas(), 20u);
    for (std::size_t i = 1; i < r.Resultado()->Filas(); ++i) {
      const auto clave = [&](std::size_t f) {
        const auto v = [&](int c) { return std::string(r.Resultado()->Valor(f, c)); };
        return v(16) + v(15) + (std::string(orden) == "1" ? v(5) + v(8) + v(0) : v(8) + v(0) + v(5));
      };
      EXPECT_LE(clave(i - 1), clave(i)) << orden << " " << i;
    }
  }
}

// The certificate's eleven columns and the file's twenty-two, for the same rows.
TEST_F(InformesInternacionales, LaCarteraParaElCertificadoYElArchivo) {
  const std::string filtros = "\r\n,@nem_dep='ALDEB'\r\n,@cliente='001471'\r\n,@moneda='03'";
  EXPECT_EQ(Llame(Cartera(filtros, "'1234'", "0", "1")),
            "ALDEB|ALDEB|03|001471|bund|DBR340215|15/02/2034|000000004512||25000.00|1;"
            "ALDEB|ALDEB|03|001471|bund|DBR340215|15/02/2034|202600000532||14000.00|1");
  auto r = Ejecute("custodia", Cartera(filtros, "'1234'", "0", "0", "1"));
  ASSERT_EQ(Errores(r), "");
  EXPECT_EQ(r.Resultado()->Columnas(), 22);
  EXPECT_EQ(TextoFilas(r.Resultado(), 10, {1, 2, 21, 22}), "1|000000004512|000000002001|000000002003;1|202600000532||");
  // The custody at ISIN level still gets its summary.
  auto isin = Ejecute("custodia",
                      "execute custodia..sp_INT_InformeCarteraDep @fecha='20261214', @nem_dep='ALDEB', "
                      "@cliente='001471', @moneda='03', @resumen_isin=1");
  ASSERT_EQ(Errores(isin), "");
  EXPECT_EQ(TextoFilas(isin.Resultado(), 10, {1, 3, 5, 10, 11}), "03|1|DEGERM017770|47000.00|0.00");
}

}  // namespace prueba_informes_internacionales_cpp
