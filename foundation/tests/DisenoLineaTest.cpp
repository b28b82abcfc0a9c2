#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/DisenoLinea.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaFija.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/tests/ConexionDePrueba.h"

namespace diseno_linea_test_cpp {

using DisenoDeLinea = ConexionDePrueba;

// Every row of a query under every layout writes what the line builder writes column by
// column: plain numbers and ASCII texts in their places, anything else as the builder places
// it; a short value after a long one leaves nothing of it behind.
TEST_F(DisenoDeLinea, CadaFilaEscribeLoQueEscribeLaLineaColumnaPorColumna) {
  const std::vector<std::string> valores = {
      "500000.00", "98.5000", "-0.001", "0.999", "9.995", "-9.995", "99999.5", "+5", "5.", ".5", "007.50", "-0",
      "0", "  12.345  ", "\t7.25\r\n", "1e5", "12,345", "", "-", "1.2.3", "1234567890123.4449",
      "999999999999999999999999999999999999999999999.995", "MHAC", "  BOREA ", "G270121 LARGO",
      " \xC3\x91" "AND\xC3\x9A  ", "\xC3\x91" "ANDU\xC3\x9A" "ES LARGO", "0000012401"};
  const char* mascaras[] = {nullptr, "###,###,###,##0", "##,##0.00", "##0.00", "#######0", "0", ".00", "0.0###",
                            "#,##0.00;(#,##0.00)", "\"$\"0.00", "#,##0,"};
  struct Caso {
    const char* mascara;
    int ancho, alineacion;
    DisenoLinea diseno;
  };
  std::vector<Caso> casos;
  for (const char* mascara : mascaras)
    for (const int ancho : {0, 3, 12, 40})
      for (const int alineacion : {0, -1, 2}) {
        std::optional<ModUtil::MascaraNumerica> m;
        if (mascara) m.emplace(QString::fromLatin1(mascara));
        casos.push_back({mascara, ancho, alineacion,
                         DisenoLinea({{1, 4, -1, {}, QLatin1StringView("|")},
                                      {2, ancho, alineacion, m, QLatin1StringView("||")},
                                      {1, 6, 0, ModUtil::MascaraNumerica(QStringLiteral("#,##0.0")), QLatin1StringView()}})});
      }
  std::vector<std::vector<std::string>> filas;
  for (const std::string& v : valores) filas.push_back({"12.25", v});
  con->EncoleFilas({"a", "b"}, filas);
  ModUtil::EjecuteSql(QStringLiteral("select a, b from t"));
  const ModUtil::MascaraNumerica ultima(QStringLiteral("#,##0.0"));
  LineaFija esperada;
  std::size_t leidas = 0;
  while (Funciones_Varias::HayFila()) {
    const std::string& valor = valores[leidas++];
    for (Caso& c : casos) {
      esperada.Vacie();
      esperada.AgregueColumna("12.25", 4, -1);
      esperada.Agregue(QLatin1StringView("|"));
      if (c.mascara)
        esperada.AgregueColumna(ModUtil::MascaraNumerica(QString::fromLatin1(c.mascara)), valor, c.ancho, c.alineacion);
      else
        esperada.AgregueColumna(valor, c.ancho, c.alineacion);
      esperada.Agregue(QLatin1StringView("||"));
      esperada.AgregueColumna(ultima, "12.25", 6, 0);
      EXPECT_EQ(c.diseno.Linea(ModUtil::ConexionCompartida()).toString(), esperada.Texto())
          << valor << " " << (c.mascara ? c.mascara : "texto") << " " << c.ancho << " " << c.alineacion;
    }
  }
  EXPECT_EQ(leidas, valores.size());
}

}  // namespace diseno_linea_test_cpp
