#include "local/capture/ReglasOperacion.h"

#include <gtest/gtest.h>

namespace reglas_operacion_test_cpp {

using namespace ReglasOperacion;

QDate F(const char* ddmmyyyy) { return QDate::fromString(QString::fromLatin1(ddmmyyyy), "dd-MM-yyyy"); }

TEST(ReglasOperacion, PropuestaDeLaFechaDeIntereses) {
  const struct {
    const char* vencimiento;
    int periodicidad;
    const char* hoy;
    const char* propuesta;
    bool focoAceptar;
  } casos[] = {
      {"31-03-2030", 2, "15-08-2024", "31-03-2024", false},
      {"31-03-2030", 2, "15-10-2024", "30-09-2024", false},
      {"29-02-2028", 4, "10-06-2024", "29-05-2024", false},
      {"29-02-2028", 4, "10-03-2024", "28-02-2024", false},
      {"31-12-2025", 84, "15-08-2024", "11-08-2024", true},  // steps of 84 days from 28-12-2025
      {"30-09-2024", 84, "15-08-2024", "03-08-2024", true},  // less than 84 days away: 28
      {"31-05-2027", 12, "31-12-2026", "31-12-2026", false}, // today's 31st counts as the 30th
      {"15-06-2027", 1, "14-12-2026", "15-06-2026", false},
      {"15-06-2027", 5, "14-12-2026", "15-10-2026", false},  // 12/5 rounds to 2 months
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.vencimiento) + " " + std::to_string(k.periodicidad) + " " + k.hoy);
    const Propuesta p = PropongaFechaIntereses(F(k.vencimiento), k.periodicidad, F(k.hoy));
    EXPECT_EQ(p.fecha.toString("dd-MM-yyyy"), k.propuesta);
    EXPECT_EQ(p.focoAceptar, k.focoAceptar);
  }
}

TEST(ReglasOperacion, PeriodicidadesPermitidasRedondeadasAlPar) {
  const struct {
    const char* valor;
    bool permitida;
  } casos[] = {{"0", true},  {"1", true},  {"2", true},    {"3", true},  {"4", true},   {"6", true},
               {"12", true}, {"84", true}, {"5", false},   {"24", false}, {"2.5", true}, {"3.5", true},
               {"4.5", true}, {"5.5", true}, {"6.5", true}, {"11.5", true}, {"12.5", true}, {"13.5", false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.valor);
    EXPECT_EQ(PeriodicidadPermitida(*ModUtil::LeaNumero(k.valor)), k.permitida);
  }
}

TEST(ReglasOperacion, MaximoComparadoExacto) {
  const struct {
    const char* monto;
    bool excede;
  } casos[] = {{"922,337,203,685,478", true},
               {"922,337,203,685,477", false},
               {"922337203685477.50", false},
               {"922337203685477.51", true},
               {"0", false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    EXPECT_EQ(ExcedeMaximo(*ModUtil::LeaNumero(k.monto)), k.excede);
  }
}

TEST(ReglasOperacion, ExigenciasPorTipoDeInstrumento) {
  using E = ExigenciasTipo;
  const struct {
    const char* tipo;
    E::Valor vencimiento, intereses, emision;
    bool exigeVencimiento, exigeEmision, exigeIntereses, siAmbos;
  } casos[] = {
      {"S", E::Fecha, E::Fecha, E::Fecha, true, true, true, true},
      {"T", E::Fecha, E::Fecha, E::Fecha, true, true, true, true},
      {"N", E::Blanco, E::Blanco, E::Sin, false, false, false, false},
      {"V", E::Fecha, E::Blanco, E::Fecha, true, true, false, false},
      {"I", E::Blanco, E::Fecha, E::Fecha, false, true, true, false},
      {"X", E::Sin, E::Sin, E::Sin, false, false, false, false},
      {"", E::Sin, E::Sin, E::Sin, false, false, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo);
    const E e = Exigencias(k.tipo);
    EXPECT_EQ(e.vencimiento, k.vencimiento);
    EXPECT_EQ(e.intereses, k.intereses);
    EXPECT_EQ(e.emision, k.emision);
    EXPECT_EQ(e.exigeVencimiento, k.exigeVencimiento);
    EXPECT_EQ(e.exigeEmision, k.exigeEmision);
    EXPECT_EQ(e.exigeIntereses, k.exigeIntereses);
    EXPECT_EQ(e.interesesSiAmbos, k.siAmbos);
  }
}

TEST(ReglasOperacion, LugarDeCustodiaTraducido) {
  const struct {
    const char* leido;
    const char* custodia;
    const char* sub;
  } casos[] = {{"PV", "", ""},           {"PC", "", ""},          {"OP", "OPAB", "OPAB"},
               {"EP   ", "EPREV", "+3DIA"}, {"CL", "CUSLI", "CUSLI"}, {"QVD", "QVD", "x"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.leido);
    const Custodia c = TraduzcaLugar(k.leido, "x");
    EXPECT_EQ(c.custodia, k.custodia);
    EXPECT_EQ(c.subCustodia, k.sub);
  }
}

TEST(ReglasOperacion, FechasPorCaracteres) {
  EXPECT_EQ(FechaRegistro("31-03-2030"), "20300331");
  EXPECT_EQ(FechaPantalla("20300331"), "31-03-2030");
  EXPECT_EQ(FechaRegistro(kFechaVacia), "________");
}

}  // namespace reglas_operacion_test_cpp
