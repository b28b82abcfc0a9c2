// The amount rules of a purchase's distribution, its denominations matrix and the split of a
// line, on exact decimals.
#include <gtest/gtest.h>

#include "intl/assignment/DivisionLinea.h"
#include "intl/assignment/MatrizDenominaciones.h"
#include "intl/assignment/ReglasAsignacion.h"

namespace reglas_asignacion_test_cpp {

using ModUtil::NumeroDecimal;

NumeroDecimal N(const char* texto) { return *ModUtil::LeaNumero(QString::fromLatin1(texto)); }

std::string Texto(const MatrizDenominaciones& m) {
  std::string s;
  for (int i = 1; i <= m.Cantidad(); ++i)
    s += (i > 1 ? " " : "") + std::to_string(m.Par(i).cantidad) + "x" + m.Par(i).valor.Texto().toStdString();
  return s;
}

TEST(MatrizDenominaciones, OrdenEstableAcumuladoYFusion) {
  MatrizDenominaciones m;
  m.AgregueAlFinal(3, N("5000"));
  m.AgregueAlFinal(2, N("1000"));
  m.AgregueAlFinal(1, N("1000.00"));
  m.Ordene();
  EXPECT_EQ(Texto(m), "2x1000 1x1000 3x5000");  // equal values keep their order
  m.FusioneIguales();
  EXPECT_EQ(Texto(m), "3x1000 3x5000");

  // Lines of 5,000, 1,000 and 1,000 as loaded: one pair per value, then sorted.
  MatrizDenominaciones c;
  c.Acumule(1, N("5000"));
  c.Acumule(2, N("1000"));
  c.Acumule(4, N("1000"));
  c.Ordene();
  EXPECT_EQ(Texto(c), "6x1000 1x5000");
  // Counts are 32-bit: far above 32,767 titles.
  c.Acumule(40000, N("1000"));
  EXPECT_EQ(c.Par(1).cantidad, 40006);

  const struct {
    const char* valor;
    bool esta;
  } casos[] = {{"1000", true}, {"1000.00", true}, {"5000", true}, {"999.99", false}, {"2000", false}, {"9000", false}};
  for (const auto& k : casos) EXPECT_EQ(c.Contiene(N(k.valor)), k.esta) << k.valor;
}

TEST(ReglasAsignacion, MinimoYMultiploDeUnaLinea) {
  const struct {
    int columna;
    const char *v, *w, *minimo, *multiplo;
    const char* mensaje;  // empty: accepted
  } casos[] = {
      {1, "1000", "3", "5000", "0", "El monto mínimo aceptable para este instrumento es de 5,000."},
      {1, "5000", "3", "5000", "0", ""},
      {1, "500", "3", "0", "1000", "El monto asignado debe ser divisible por 1,000."},
      {1, "1000", "3", "0", "1000", ""},
      // The titles column tests the line's amount, never the minimum.
      {0, "3", "500", "5000", "1000", "El monto asignado debe ser divisible por 1,000."},
      {0, "2", "500", "5000", "1000", ""},
      {1, "1500.10", "1", "0", "0.25", "El monto asignado debe ser divisible por .25"},
      {1, "1500.50", "2", "0", "0.50", ""},
      {1, "1000", "0", "0", "1000", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.v) + "x" + k.w);
    const auto m = ReglasAsignacion::ReviseLinea(k.columna, N(k.v), N(k.w), N(k.minimo), N(k.multiplo));
    EXPECT_EQ(m.value_or(QString()).toStdString(), k.mensaje);
  }
}

TEST(ReglasAsignacion, CeldasDelEditorDeDenominaciones) {
  const struct {
    int columna;
    const char *v, *minimo, *multiplo;
    const char* mensaje;
  } casos[] = {
      {0, "0", "0", "0", "Cantidad de títulos incorrecta"},
      {1, "-5", "0", "0", "Monto incorrecto"},
      {1, "1500", "0", "1000", "El monto del valor debe ser divisible por 1,000."},
      {1, "2000", "0", "1000", ""},
      {1, "999", "1000", "1000", "El monto mínimo aceptable para este instrumento es de 1,000."},
      // Remainders on whole numbers, halves to the even neighbour: 6.5 is 6, 7.5 is 8.
      {1, "6.5", "0", "2", ""},
      {1, "7.5", "0", "2", ""},
      {1, "5.49", "0", "2", "El monto del valor debe ser divisible por 2."},
      {0, "3", "5000", "1000", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.v);
    const auto m = ReglasAsignacion::RevisEditor(k.columna, N(k.v), N(k.minimo), N(k.multiplo));
    EXPECT_EQ(m.value_or(QString()).toStdString(), k.mensaje);
  }
  EXPECT_EQ(ReglasAsignacion::Entero(N("2.5")), 2);
  EXPECT_EQ(ReglasAsignacion::Entero(N("3.5")), 4);
  EXPECT_EQ(ReglasAsignacion::Entero(N("100000.49")), 100000);
}

// Rows: (size, committed, balance) of the whole line, the new part and the remainder.
std::string Filas(const DivisionLinea& d) {
  std::string s;
  for (int f = 0; f < 3; ++f) {
    if (f) s += " | ";
    for (int c = 1; c <= 3; ++c) s += (c > 1 ? "," : "") + std::to_string(d.Valor(f, c));
  }
  return s;
}

TEST(DivisionLinea, EdicionesDeLaNuevaParticion) {
  const struct {
    long total, vendido;
    std::vector<std::pair<int, long>> ediciones;  // column, value; each accepted unless a message is given
    const char* mensajeUltima;
    const char* filas;
  } casos[] = {
      {10, 4, {{1, 10}}, "Cantidad nueva debe ser inferior a 10", "10,4,6 | 0,0,0 | 10,4,6"},
      {10, 4, {{1, 3}}, "", "10,4,6 | 3,0,3 | 7,4,3"},
      {10, 4, {{1, 3}, {2, 5}}, "Cantidad nueva vendida debe ser inferior o igual a 4", "10,4,6 | 3,0,3 | 7,4,3"},
      {10, 4, {{1, 3}, {2, 2}}, "", "10,4,6 | 3,2,1 | 7,2,5"},
      // The remainder cannot hold 8 committed in 5: 3 go with the new part.
      {10, 8, {{1, 5}}, "", "10,8,2 | 5,3,2 | 5,5,0"},
      {10, 4, {{1, 3}, {2, 4}}, "Cantidad vendida no puede superar la nueva cantidad de títulos",
       "10,4,6 | 3,0,3 | 7,4,3"},
      {10, 4, {{1, 3}, {2, 2}, {1, 1}}, "Cantidad vendida no puede superar la nueva cantidad de títulos",
       "10,4,6 | 3,2,1 | 7,2,5"},
      {10, 9, {{1, 2}, {2, 0}}, "Cantidad vendida en el remanente no puede ser superior a cantidad disponible",
       "10,9,1 | 2,1,1 | 8,8,0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.filas);
    DivisionLinea d(k.total, k.vendido);
    QString ultimo;
    for (const auto& [columna, valor] : k.ediciones) ultimo = d.Edite(columna, valor);
    EXPECT_EQ(ultimo.toStdString(), k.mensajeUltima);
    EXPECT_EQ(Filas(d), k.filas);
  }
}

}  // namespace reglas_asignacion_test_cpp
