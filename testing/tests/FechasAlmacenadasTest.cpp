// The check of stored dates reads each database file of a folder as SQLite holds it: a value of a
// datetime column is a date only in the server's stored form, of a day and hour that exist.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "testing/FechasAlmacenadas.h"

namespace fechas_almacenadas_test_cpp {

namespace fs = std::filesystem;

// A database file with the server's catalog of columns and one table of two datetime columns.
void CreeBase(const fs::path& archivo, const std::string& valores) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(archivo.string().c_str(), &db), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE _tsql_columnas (tabla TEXT COLLATE NOCASE, orden INTEGER, columna TEXT, tipo TEXT, largo INTEGER, "
      "prec INTEGER, escala INTEGER, nulo INTEGER, defecto TEXT, identidad INTEGER, PRIMARY KEY (tabla, orden));"
      "INSERT INTO _tsql_columnas VALUES ('LOTES', 1, 'lote', 'int', 0, 0, 0, 0, '', 0), "
      "('LOTES', 2, 'fecha', 'datetime', 0, 0, 0, 1, '', 0), ('LOTES', 3, 'nota', 'varchar', 20, 0, 0, 1, '', 0), "
      "('LOTES', 4, 'pago', 'smalldatetime', 0, 0, 0, 1, '', 0), ('BORRADA', 1, 'fecha', 'datetime', 0, 0, 0, 1, '', 0);"
      "CREATE TABLE LOTES (lote INTEGER, fecha TEXT, nota TEXT, pago TEXT);"
      "INSERT INTO LOTES VALUES " + valores + ";";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

class FechasAlmacenadas : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::path(::testing::TempDir()) /
               ("fechas_almacenadas_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }
  fs::path carpeta_;
};

TEST_F(FechasAlmacenadas, OnlyTheStoredFormOfADayThatExistsIsADate) {
  CreeBase(carpeta_ / "custodia.db",
           "(1, '2026-12-16 00:00:00.000', '20261216', '2026-12-16 10:30:00.000'), (2, NULL, NULL, NULL), "
           "(3, '20261216', NULL, NULL), (4, '2026-02-31 00:00:00.000', NULL, NULL), "
           "(5, '2026-12-16 24:00:00.000', NULL, NULL), (6, 46000, NULL, '2026-12-16'), "
           "(7, 'Dec 16 2026 12:00AM', NULL, NULL)");
  CreeBase(carpeta_ / "marbo.db", "(1, '1900-01-01 00:00:00.000', 'x', NULL)");
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(carpeta_.string()),
            "custodia..LOTES.fecha: '20261216'\n"
            "custodia..LOTES.fecha: '2026-02-31 00:00:00.000'\n"
            "custodia..LOTES.fecha: '2026-12-16 24:00:00.000'\n"
            "custodia..LOTES.fecha: '46000'\n"
            "custodia..LOTES.fecha: 'Dec 16 2026 12:00AM'\n"
            "custodia..LOTES.pago: '2026-12-16'\n");
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(carpeta_.string(), 2),
            "custodia..LOTES.fecha: '20261216'\ncustodia..LOTES.fecha: '2026-02-31 00:00:00.000'\n...\n");
  EXPECT_EQ(pruebas::FechasLeidas(carpeta_.string()), 9);
}

TEST_F(FechasAlmacenadas, AFolderOfDatesOnlyPasses) {
  CreeBase(carpeta_ / "historico.db", "(1, '2026-12-16 23:59:59.997', NULL, '2026-12-16 10:30:00.000')");
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(carpeta_.string()), "");
  EXPECT_EQ(pruebas::FechasLeidas(carpeta_.string()), 2);
}

}  // namespace fechas_almacenadas_test_cpp
