// A watch's trigger whose id the server does not know (a rule gone, or one planted in the
// folder) cannot tell what its write breaks: the write is refused naming its table. The server
// drops such triggers when it checks a folder, so the trigger is put straight on a connection.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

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

}  // namespace vigias_reglas_test_cpp
