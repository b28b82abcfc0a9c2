#include <gtest/gtest.h>

#include "foundation/LectorFilas.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/tests/ConexionDePrueba.h"

using LectorDeFilas = ConexionDePrueba;

// Each row as the list reads it after that row: repeated, changed, emptied and accented values.
TEST_F(LectorDeFilas, CadaFilaQuedaComoLaEnviaElServidor) {
  con->EncoleFilas({"a", "b", "c"}, {{"MHAC", "1", "x"}, {"MHAC", "2", ""}, {"Año", "2", "y"}, {"", "", ""}});
  ModUtil::EjecuteSql(QStringLiteral("select a, b, c from t"));
  LectorFilas lector(3);
  QStringList fila;
  const QStringList esperadas[] = {{"MHAC", "1", "x"}, {"MHAC", "2", ""}, {"Año", "2", "y"}, {"", "", ""}};
  for (const QStringList& esperada : esperadas) {
    ASSERT_TRUE(lector.Siguiente(fila));
    EXPECT_EQ(fila, esperada);
  }
  EXPECT_FALSE(lector.Siguiente(fila));
}

TEST_F(LectorDeFilas, LasColumnasNoLeidasQuedanVaciasYOtraListaEmpiezaDeNuevo) {
  con->EncoleFilas({"a", "b", "c"}, {{"1", "2", "3"}, {"1", "5", "6"}});
  ModUtil::EjecuteSql(QStringLiteral("select a, b, c from t"));
  LectorFilas lector(3, {true, false, true});
  QStringList fila;
  ASSERT_TRUE(lector.Siguiente(fila));
  EXPECT_EQ(fila, QStringList({"1", "", "3"}));
  QStringList otra;
  ASSERT_TRUE(lector.Siguiente(otra));
  EXPECT_EQ(otra, QStringList({"1", "", "6"}));
}

// The statement sent once, each row's first columns in the order they came; no row, no list.
TEST_F(LectorDeFilas, LeaFilasDevuelveLasPrimerasColumnasDeCadaFila) {
  con->EncoleFilas({"a", "b", "c"}, {{"1", " x ", "9"}, {"2", "", "9"}});
  const std::vector<QStringList> filas = ModUtil::LeaFilas(QStringLiteral("select a, b, c from t"), 2);
  EXPECT_EQ(filas, (std::vector<QStringList>{{"1", " x "}, {"2", ""}}));
  EXPECT_EQ(Lotes(), std::vector<std::string>{"select a, b, c from t"});
  RespondaNada();
  EXPECT_TRUE(ModUtil::LeaFilas(QStringLiteral("select a from t"), 1).empty());
}
