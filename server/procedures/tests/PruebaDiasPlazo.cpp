// The day count of a term, called as the title-typing screen calls it.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_dias_plazo_cpp {

class DiasPlazo : public pruebas::PruebaConCarpeta {};

TEST_F(DiasPlazo, DiasCalendarioEntreLasDosFechas) {
  const struct {
    const char *desde, *hasta, *dias;
  } casos[] = {
      {"20251231", "20260115", "15"}, {"20240215", "20240315", "29"}, {"20250215", "20250315", "28"},
      {"20260910", "20260930", "20"}, {"20260101", "20260101", "0"},  {"20260115", "20251231", "-15"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Fila("estandar", std::string("exec estandar..sp_ME_calcula_dias_plazo '") + c.desde + "','" + c.hasta +
                                   "'"),
              c.dias)
        << c.desde << " " << c.hasta;
}

TEST_F(DiasPlazo, FechaInvalidaNoDaFila) {
  const auto salida = Ejecute("estandar", "exec estandar..sp_ME_calcula_dias_plazo '20261341','20270101'");
  EXPECT_EQ(Errores(salida), "Las fechas del plazo no son válidas.\n");
  EXPECT_EQ(Fila("estandar", "exec estandar..sp_ME_calcula_dias_plazo '20261341','20270101'"), "-");
}

}  // namespace prueba_dias_plazo_cpp
