#include <gtest/gtest.h>

#include "testing/ConexionGuionada.h"

namespace filas_guionadas_test_cpp {

// Every value of every row of every result set, as the connection reads them back: "|" ends a
// value, "/" a row, "#" a result set. A column past a row's last reads empty.
std::string Lea(pruebas::ConexionGuionada& c, int columnasDeMas) {
  std::string leido;
  while (c.SiguienteResultado() == 1) {
    while (c.SiguienteFila() == -1) {
      for (int i = 0; i <= c.CantidadColumnas() + columnasDeMas; ++i) leido += std::string(c.VistaColumna(i)) + "|";
      leido += "/";
    }
    leido += "#";
  }
  return leido;
}

TEST(FilasGuionadas, CadaValorVuelveEnSuFilaYColumna) {
  pruebas::ConexionGuionada c;
  c.Conecte();
  pruebas::RespuestaGuionada r;
  r.resultados.push_back({{"a", "b", "c"}, {{"uno", "", "tres"}, {"x"}, {}, {"1", "22", "333", "4444"}}});
  r.resultados.push_back({{"z"}, {}});
  r.resultados.push_back({{"z"}, {{std::string("a\0b", 3)}}});
  c.Encole(r);
  c.EncoleFilas({"n"}, {{"segundo"}});

  c.AgregueTexto("select 1");
  c.Envie();
  c.Espere();
  EXPECT_EQ(Lea(c, 2), "|uno||tres|||/|x|||||/||||||/|1|22|333|4444||/#" "#" + std::string("|a\0b|||/#", 9));
  c.AgregueTexto("select 2");
  c.Envie();
  c.Espere();
  EXPECT_EQ(Lea(c, 0), "|segundo|/#");
  EXPECT_EQ(c.VistaColumna(1), "");  // no row after the last
}

}  // namespace filas_guionadas_test_cpp
