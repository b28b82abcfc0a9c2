// The owners of the register's rows are found by index: the rule's select of each owned table
// reads the holders, their accounts and the book of shares through their indexes, never by a scan
// of the register (which made every row written cost the whole register).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/reglas/ReglaPropiedad.h"

namespace prueba_duenios_por_indice_cpp {

// SQLite's plan of `sql` on the folder's marbo and custodia, a line a step.
std::string Plan(const std::filesystem::path& carpeta, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  servidor::RegistreFunciones(db, nullptr);  // the columns' collation
  std::string r;
  for (const char* base : {"marbo", "custodia"})
    sqlite3_exec(db, ("ATTACH '" + (carpeta / (std::string(base) + ".db")).string() + "' AS " + base).c_str(), nullptr,
                 nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
    r = std::string("! ") + sqlite3_errmsg(db);
  while (st && sqlite3_step(st) == SQLITE_ROW) r += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
  sqlite3_finalize(st);
  sqlite3_close(db);
  return r;
}

// Whether a plan scans a table (a scan of a subquery's rows is no scan of a table).
bool RecorreTabla(const std::string& plan) {
  for (std::size_t i = plan.find("SCAN "); i != std::string::npos; i = plan.find("SCAN ", i + 1))
    if (plan.compare(i, 6, "SCAN (") != 0) return true;
  return false;
}

TEST(DueniosPorIndice, LasReglasDelRegistroNoRecorrenElRegistro) {
  pruebas::CarpetaServidorPrueba carpeta;
  const struct {
    const char* tabla;
    std::vector<const char*> indices;
  } casos[] = {
      // a holder: its accounts, the holders it represents
      {"CACCIONI", {"CECUENTA_cuentas_del_tenedor", "CACCIONI_representados"}},
      // a link to an issuer: the holder's accounts
      {"CACCIEMI", {"CECUENTA_cuentas_del_tenedor"}},
      // an account: the holders of its identification
      {"CECUENTA", {"CACCIONI_tenedor_documento"}},
  };
  for (const auto& k : casos) {
    const std::string plan = Plan(carpeta.Ruta(), procedimientos::DueniosDeFilas("marbo", k.tabla, "num_acc"));
    SCOPED_TRACE(std::string(k.tabla) + "\n" + plan);
    EXPECT_EQ(plan.find('!'), std::string::npos);
    EXPECT_FALSE(RecorreTabla(plan));
    for (const char* indice : k.indices) EXPECT_NE(plan.find(indice), std::string::npos) << indice;
  }
  // a new link's issuer, when the holder is in its book of shares (read only as a link is written)
  EXPECT_NE(Plan(carpeta.Ruta(), "select 1 from custodia.ACC_MOVIMIENTO m where m.num_acc = ?1 and m.nem_emi = ?2")
                .find("ACC_MOVIMIENTO_movimientos_del_tenedor"),
            std::string::npos);
}

}  // namespace prueba_duenios_por_indice_cpp
