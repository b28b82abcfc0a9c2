// See ConexionPreparada.h.
#include "server/ConexionPreparada.h"

namespace servidor {

ConexionPreparada::ConexionPreparada(sqlite3* db) : db_(db) {
  RegistreFunciones(db, &ranura);
  vigias.Conecte(db);
}

ConexionPreparada::~ConexionPreparada() {
  for (auto& [sql, st] : sentencias) sqlite3_finalize(st);
  vigias.Suelte();
}

bool ConexionPreparada::SoloLasPropias() const {
  std::set<sqlite3_stmt*> propias;
  for (const auto& [sql, st] : sentencias) propias.insert(st);
  // The watches add their own statements here; otherwise the walk below would take them for
  // foreign ones.
  vigias.Sentencias(propias);
  for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st))
    if (sqlite3_stmt_busy(st) || !propias.count(st)) return false;
  return true;
}

void ConexionPreparada::Desocupe() {
  for (auto& [sql, st] : sentencias) {
    sqlite3_reset(st);
    // A reset keeps the bound values, and a null is left unbound by Ejecutor::Vincule, so without
    // this a later run would read the old value.
    sqlite3_clear_bindings(st);
  }
  vigias.Desocupe();
  ranura.info = nullptr;
}

}  // namespace servidor
