// A watch's trigger whose id the server does not know (a rule gone, or one planted in the
// folder) cannot tell what its write breaks: the write is refused naming its table. The server
// drops such triggers when it checks a folder, so the trigger is put straight on a connection.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/VigiasReglas.h"

namespace vigias_reglas_test_cpp {

using servidor::VigiasReglas;

int Ejecute(sqlite3* db, const char* sql, std::string& error) {
  char* texto = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &texto);
  error = texto ? texto : "";
  sqlite3_free(texto);
  return rc;
}

TEST(VigiasReglas, UnaVigiaDesconocidaRehusaLaEscrituraNombrandoSuTabla) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  VigiasReglas vigias;
  vigias.Conecte(db);
  std::string error;
  ASSERT_EQ(Ejecute(db,
                    "CREATE TABLE CUENTAS (id INTEGER);"
                    "CREATE TRIGGER sembrada AFTER INSERT ON CUENTAS BEGIN "
                    "SELECT tsql_vigie('no-es-del-servidor', new.id); END;",
                    error),
            SQLITE_OK)
      << error;
  vigias.vigilando = 1;  // a client's statement that writes runs
  EXPECT_NE(Ejecute(db, "INSERT INTO CUENTAS VALUES (1)", error), SQLITE_OK);
  EXPECT_NE(error.find("La tabla main..CUENTAS tiene una vigía que el servidor no conoce: no se grabó nada."),
            std::string::npos)
      << error;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM CUENTAS", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
  vigias.vigilando = 0;
  vigias.Suelte();
  sqlite3_close(db);
}

// The keys recorded are handed by rule, each rule's in order, and taken; keys that cannot be read
// (no table of them) or taken (their delete fails) are handed as none, never as no key, so the
// write they come from is refused rather than let through unchecked.
TEST(VigiasReglas, LasLlavesQueNoSePuedenLeerOTomarNoSeDanComoNinguna) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  VigiasReglas vigias;
  vigias.Conecte(db);
  EXPECT_FALSE(vigias.Tocadas().has_value());
  std::string error;
  const std::string tabla = std::string("CREATE TEMP TABLE ") + VigiasReglas::kTablaDeLlaves + " " +
                            VigiasReglas::kColumnasDeLlaves + ";";
  const std::string llaves = "INSERT INTO temp.tsql_tocadas (regla, k1, k2) VALUES ('b', 'x', '2'), ('a', 'z', ''), "
                             "('b', 'x', '10'), ('a', 'y', '');";
  ASSERT_EQ(Ejecute(db, (tabla + llaves).c_str(), error), SQLITE_OK) << error;
  const auto tocadas = vigias.Tocadas();
  ASSERT_TRUE(tocadas.has_value());
  const std::map<std::string, VigiasReglas::Llaves> esperadas = {
      {"a", {{"y", "", "", ""}, {"z", "", "", ""}}}, {"b", {{"x", "10", "", ""}, {"x", "2", "", ""}}}};
  EXPECT_EQ(*tocadas, esperadas);
  EXPECT_EQ(vigias.Tocadas(), (std::map<std::string, VigiasReglas::Llaves>{}));
  ASSERT_EQ(Ejecute(db, (llaves + "CREATE TEMP TRIGGER no_se_toman BEFORE DELETE ON tsql_tocadas BEGIN "
                                  "SELECT RAISE(ABORT, 'no'); END;").c_str(), error),
            SQLITE_OK)
      << error;
  EXPECT_FALSE(vigias.Tocadas().has_value());
  vigias.Suelte();
  sqlite3_close(db);
}

// A rule's keys kept aside as they are taken are those its own select over them picks from (the
// parts of a key's text read as the rules split them); a select that fails or answers other than
// four columns, a rule whose keys were not kept aside, or keys no longer there whole answer none, so
// that every key is checked.
TEST(VigiasReglas, LasSospechosasSeEligenEntreLasLlavesTomadas) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  VigiasReglas vigias;
  vigias.Conecte(db);
  std::string error;
  std::string tablas;
  for (const char* t : {VigiasReglas::kTablaDeLlaves, VigiasReglas::kTablaDeRevisadas})
    tablas += std::string("CREATE TEMP TABLE ") + t + " " + VigiasReglas::kColumnasDeLlaves + ";";
  const std::string llaves = "INSERT INTO temp.tsql_tocadas (regla, k1, k2) VALUES ('a', 'x', '1|2||4'), "
                             "('a', 'y', '1|2'), ('a', 'z', ''), ('b', 'x', '1|2||4');";
  ASSERT_EQ(Ejecute(db, (tablas + llaves).c_str(), error), SQLITE_OK) << error;
  ASSERT_TRUE(vigias.Tocadas([](const std::string& regla, std::size_t n) { return regla == "a" && n == 3; }));
  const std::string sql = "select x.k1, x.k2, x.k3, x.k4 from {llaves} x where tsql_partes(x.k2) = 4 and "
                          "tsql_parte(x.k2, 3) = '' and tsql_parte(x.k2, 5) is null or x.k1 = 'z'";
  using Sospechas = std::set<std::vector<std::string>>;
  EXPECT_EQ(vigias.Sospechosas("a", sql), (Sospechas{{"x", "1|2||4", "", ""}, {"z", "", "", ""}}));
  EXPECT_FALSE(vigias.Sospechosas("b", sql).has_value());
  EXPECT_FALSE(vigias.Sospechosas("a", "select x.k1 from {llaves} x").has_value());
  EXPECT_FALSE(vigias.Sospechosas("a", "select x.k1, x.k2, x.k3, x.k5 from {llaves} x").has_value());
  ASSERT_EQ(Ejecute(db, "DELETE FROM temp.tsql_revisadas WHERE k1 = 'y'", error), SQLITE_OK) << error;
  EXPECT_FALSE(vigias.Sospechosas("a", sql).has_value());
  // the next take drops them
  ASSERT_EQ(Ejecute(db, llaves.c_str(), error), SQLITE_OK) << error;
  ASSERT_TRUE(vigias.Tocadas());
  EXPECT_FALSE(vigias.Sospechosas("a", sql).has_value());
  vigias.Suelte();
  sqlite3_close(db);
}

}  // namespace vigias_reglas_test_cpp
