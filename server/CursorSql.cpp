// The rows of a select as they stream to the component (CursorSql, Servidor.h).
#include <sqlite3.h>

#include "server/SesionEstado.h"

namespace servidor {

using dialecto::SentenciaCompilada;

bool CursorSql::Siguiente() {
  if (fin_) return false;
  // A limit of 0 means no limit; with 2, the third call ends here without another step.
  if (limite_ > 0 && leidas_ >= limite_) {
    fin_ = true;
    return false;
  }
  // Ejecutor::AbraCursor already stepped to the first row, so the first call just hands it over;
  // stepping here would skip it.
  if (pendiente_) {
    pendiente_ = false;
    ++leidas_;
    return true;
  }
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) {
    ++leidas_;
    return true;
  }
  fin_ = true;
  if (rc != SQLITE_DONE) {
    SentenciaCompilada sc;
    // False alone also means a normal end; error_ is what tells a failed read apart.
    error_ = sesion_cpp::MensajeDeSqlite(db_, rc, sc);
    error_->servidor = Servidor::kNombre;
  }
  return false;
}

bool CursorSql::EsNulo(int columna) const {
  return fin_ || columna < 0 || columna >= Columnas() || sqlite3_column_type(st_, columna) == SQLITE_NULL;
}

void CursorSql::Valor(int columna, std::string& salida) const {
  if (fin_ || pendiente_ || columna < 0 || columna >= Columnas()) return;
  const int ty = sqlite3_column_type(st_, columna);
  // A null leaves salida untouched, so EsNulo has to tell it.
  if (ty != SQLITE_NULL) sesion_cpp::Formatee(st_, columna, ty, tipos[static_cast<std::size_t>(columna)], salida);
}

}  // namespace servidor
