// The notes to print of the demo day, as the notes screen lists them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_notas_debito_credito_cpp {

// Runs the notes listing on the demo day and compares columns 2 to 5 of its rows, in order, with
// literal text.
class NotasDebitoCredito : public pruebas::PruebaConCarpeta {};

// A null second argument lists ALDEB and BOREA together. The flag splits the day: note 16 comes
// back under 'S' and is absent under 'N'.
TEST_F(NotasDebitoCredito, LasNotasDeLaFechaPuestoEImpresionPorNumero) {
  const struct {
    const char *argumentos, *notas;
  } casos[] = {
      {"'20261214',null,'N'", "10|5010|ALDEB|14/12/2026;11|5011|ALDEB|14/12/2026;12|5012|BOREA|14/12/2026;"
                              "13|5013|BOREA|14/12/2026;14|5014|BOREA|14/12/2026;15|5015|BOREA|14/12/2026"},
      {"'20261214','ALDEB','N'", "10|5010|ALDEB|14/12/2026;11|5011|ALDEB|14/12/2026"},
      {"'20261214','BOREA','S'", "16|5016|BOREA|14/12/2026"},
      {"'20261213',null,'S'", ""},
  };
  for (const auto& k : casos)
    EXPECT_EQ(Filas(std::string("exec liquid..sp_imprimenotas ") + k.argumentos, 100, {2, 3, 4, 5}), k.notas)
        << k.argumentos;
}

}  // namespace prueba_notas_debito_credito_cpp
