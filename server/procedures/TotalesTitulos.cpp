// Triggers that keep marbo..CEMATOTA (see TotalesTitulos.h).
#include "server/procedures/TotalesTitulos.h"

#include <sqlite3.h>

#include <string>
#include <vector>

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
         cen + ", val_fa = " + cen + " / 100.0, exa = exa * " + Exacto(cen) + esta + "; END";
}

const char* const kCampos = "num_ope, fec_ope, num_cup, num_amo, val_fa";

// The triggers whole, as SQLite keeps them.
std::vector<std::string> Disparadores() {
  return {Disparador("CEMATOTA_alta", "INSERT", "new", "+"), Disparador("CEMATOTA_baja", "DELETE", "old", "-"),
          Disparador("CEMATOTA_sale", std::string("UPDATE OF ") + kCampos, "old", "-"),
          Disparador("CEMATOTA_entra", std::string("UPDATE OF ") + kCampos, "new", "+"),
          // a dropped CEMADETA takes its triggers along: its totals go with its catalog row
          "CREATE TRIGGER CEMATOTA_sin_tenencias AFTER DELETE ON sysobjects WHEN old.name = 'CEMADETA' COLLATE NOCASE "
          "BEGIN DELETE FROM CEMATOTA; END"};
}

// The triggers made again in the database of schema `esquema`, the totals rebuilt from the
// holdings with them; all or nothing.
bool Instale(sqlite3* db, const std::string& esquema) {
  const std::string s = "\"" + esquema + "\".";
  const std::string c = Centimos("d");
  std::string sql = "SAVEPOINT tsql_totales; ";
  for (const char* n : {"CEMATOTA_alta", "CEMATOTA_baja", "CEMATOTA_sale", "CEMATOTA_entra", "CEMATOTA_sin_tenencias"})
    sql += "DROP TRIGGER IF EXISTS " + s + n + "; ";
  sql += "DELETE FROM " + s + "CEMATOTA; INSERT INTO " + s + "CEMATOTA (num_ope, fec_ope, can_tit, cen_fa, val_fa, exa) "
         "SELECT num_ope, fec_ope, n, t, t / 100.0, " + Exacto("t") + " FROM (SELECT num_ope, fec_ope, count(*) AS n, sum(" +
         c + ") AS t FROM " + s + "CEMADETA d WHERE " + EsTitulo("d") + " GROUP BY num_ope, fec_ope); ";
  for (const std::string& d : Disparadores()) sql += "CREATE TRIGGER " + s + d.substr(15) + "; ";
  if (sqlite3_exec(db, (sql + "RELEASE tsql_totales;").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK TO tsql_totales; RELEASE tsql_totales;", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace totales_titulos_cpp

std::string TotalDeSusTitulos(const std::string& fila) {
  namespace t = totales_titulos_cpp;
  const std::string titulos = " FROM marbo.CEMADETA d WHERE d.num_ope = " + fila + ".num_ope AND d.fec_ope = " + fila +
                              ".fec_ope AND " + t::EsTitulo("d");
  const std::string cen = fila + ".cen_fa";
  return "(" + fila + ".can_tit = (SELECT count(*)" + titulos + ") AND " + cen + " = (SELECT ifnull(sum(" +
         t::Centimos("d") + "), 0)" + titulos + ") AND " + fila + ".val_fa = " + cen + " / 100.0 AND (" + fila +
         ".exa = 0 OR (" + fila + ".exa = 1 AND " + t::Exacto(cen) + ")))";
}

void RegistreTotalesTitulos() {
  servidor::RegistreDisparadoresPropios(
      {"marbo", {"CEMADETA", "CEMATOTA"}, totales_titulos_cpp::Disparadores(), totales_titulos_cpp::Instale});
}

}  // namespace procedimientos
