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
  EXPECT_EQ(Llame("execute custodia..sp_INT_AporteReportoCtaXML\r\n@nem_dep='RUZAD',\r\n@moneda=null,\r\n"
                  "@cliente=null,\r\n@num_isi=null,\r\n@sistema='SELKA',\r\n@proceso='CIINSALD',\r\n"
                  "@empresa='RUZAD',\r\n@usuario='APROBADO'",
                  {1, 3, 7, 8, 11}),
            "RUZAD|021000000000001|1250.50|0.98500000|530.25000000");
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
