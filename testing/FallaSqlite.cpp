#include "testing/FallaSqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "server/Servidor.h"
#include "server/VigiasReglas.h"

namespace pruebas {

void EjecuteEnArchivoSqlite(const std::string& carpeta, const std::string& base, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta + "/" + base + ".db").c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

void InstaleFallaSqlite(const std::string& carpeta, const std::string& base, const std::string& tabla,
                        const std::string& evento, const std::string& cuando) {
  const std::string falla = "CREATE TRIGGER prueba_falla BEFORE " + evento + " ON \"" + tabla + "\" WHEN " + cuando +
                            " BEGIN SELECT RAISE(ABORT, 'TSQL|2601|14|Cannot insert duplicate key row in object ''dbo." +
                            tabla + "'' with unique index ''" + tabla + "_pk''.'); END";
  // the server drops every trigger it did not make, but this one the test declares
  servidor::ConsientaDisparadorDePrueba(falla);
  EjecuteEnArchivoSqlite(carpeta, base, falla);
}

void FalleLecturaDeCatalogo(const std::string& base, int veces) {
  servidor::VigiasReglas::FalleLecturaDeCatalogo(base, veces);
}

void QuiteFallaSqlite(const std::string& carpeta, const std::string& base) {
  EjecuteEnArchivoSqlite(carpeta, base, "DROP TRIGGER IF EXISTS prueba_falla");
}

}  // namespace pruebas
