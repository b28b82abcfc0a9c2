// Triggers that keep marbo..CEMATOTA (see TotalesTitulos.h).
#include "server/procedures/TotalesTitulos.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "server/Funciones.h"
#include "server/Servidor.h"

namespace procedimientos {
namespace totales_titulos_cpp {

// A holding's face value in cents, rounded as the server's exact sum takes it.
std::string Centimos(const char* fila) {
  const std::string v = std::string(fila) + ".val_fa";
  return "(CASE typeof(" + v + ") WHEN 'integer' THEN " + v + " * 100 ELSE CAST(round(" + v +
         " * 100) AS INTEGER) END)";
}

std::string EsTitulo(const char* fila) {
  return std::string(fila) + ".num_cup = '000000000000' AND " + fila + ".num_amo = '000000000000'";
}

// Beyond 2^50 cents a total read back through its double value might be off by a cent.
std::string Exacto(const std::string& cen) {
  return "(typeof(" + cen + ") = 'integer' AND " + cen + " > -1125899906842624 AND " + cen + " < 1125899906842624)";
}

// The trigger that adds (`signo` "+") or takes away ("-") the `fila` holding of its operation's total.
std::string Disparador(const std::string& nombre, const std::string& evento, const char* fila, const char* signo) {
  const std::string cen = "(cen_fa " + std::string(signo) + " " + Centimos(fila) + ")";
  const std::string esta = std::string(" WHERE num_ope = ") + fila + ".num_ope AND fec_ope = " + fila + ".fec_ope";
  return "CREATE TRIGGER " + nombre + " AFTER " + evento + " ON CEMADETA WHEN " + EsTitulo(fila) +
         " BEGIN INSERT OR IGNORE INTO CEMATOTA (num_ope, fec_ope, can_tit, cen_fa, val_fa, exa) VALUES (" + fila +
         ".num_ope, " + fila + ".fec_ope, 0, 0, 0, 1); UPDATE CEMATOTA SET can_tit = can_tit " + signo + " 1, cen_fa = " +
         cen + ", val_fa = " + cen + " / 100.0, exa = exa * " + Exacto(cen) + esta + "; END;";
}

const char* const kCampos = "num_ope, fec_ope, num_cup, num_amo, val_fa";

std::string Instalacion() {
  const std::string c = Centimos("d");
  return "DELETE FROM CEMATOTA; "
         "INSERT INTO CEMATOTA (num_ope, fec_ope, can_tit, cen_fa, val_fa, exa) "
         "SELECT num_ope, fec_ope, n, s, s / 100.0, " + Exacto("s") + " FROM (SELECT num_ope, fec_ope, count(*) AS n, sum(" +
         c + ") AS s FROM CEMADETA d WHERE " + EsTitulo("d") + " GROUP BY num_ope, fec_ope); " +
         Disparador("CEMATOTA_alta", "INSERT", "new", "+") + Disparador("CEMATOTA_baja", "DELETE", "old", "-") +
         Disparador("CEMATOTA_sale", std::string("UPDATE OF ") + kCampos, "old", "-") +
         Disparador("CEMATOTA_entra", std::string("UPDATE OF ") + kCampos, "new", "+") +
         // a dropped CEMADETA takes its triggers along: its totals go with its catalog row
         "CREATE TRIGGER CEMATOTA_sin_tenencias AFTER DELETE ON sysobjects WHEN old.name = 'CEMADETA' COLLATE NOCASE "
         "BEGIN DELETE FROM CEMATOTA; END;";
}

int Contados(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  return n;
}

void Instale(sqlite3* db) {
  servidor::RegistreFunciones(db, nullptr);  // the text columns' collation
  sqlite3_busy_timeout(db, 10000);
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  const int tablas =
      Contados(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name COLLATE NOCASE IN ('CEMADETA', 'CEMATOTA')");
  const int disparadores = Contados(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name COLLATE NOCASE IN "
                                        "('CEMATOTA_alta', 'CEMATOTA_baja', 'CEMATOTA_sale', 'CEMATOTA_entra', "
                                        "'CEMATOTA_sin_tenencias')");
  const bool hecho = tablas != 2 || disparadores == 5 ||
                     (sqlite3_exec(db,
                                   "DROP TRIGGER IF EXISTS CEMATOTA_alta; DROP TRIGGER IF EXISTS CEMATOTA_baja; "
                                   "DROP TRIGGER IF EXISTS CEMATOTA_sale; DROP TRIGGER IF EXISTS CEMATOTA_entra; "
                                   "DROP TRIGGER IF EXISTS CEMATOTA_sin_tenencias;",
                                   nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, Instalacion().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
  sqlite3_exec(db, hecho ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace totales_titulos_cpp

void InstaleTotalesTitulos(const servidor::Servidor& srv) {
  const std::string ruta = srv.RutaBase("marbo");
  std::error_code ec;
  if (!std::filesystem::exists(ruta, ec)) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) totales_titulos_cpp::Instale(db);
  sqlite3_close(db);
}

}  // namespace procedimientos
