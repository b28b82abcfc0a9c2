// Parameters declared optional, so a call that leaves one out reaches the procedure's own check;
// and the small text and query helpers the procedures share.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

inline std::vector<servidor::ParametroProc> Opcionales(std::initializer_list<const char*> nombres) {
  std::vector<servidor::ParametroProc> ps;
  for (const char* n : nombres) ps.push_back(servidor::ParametroProc::Opcional(n));
  return ps;
}

// An argument's text, empty when null.
inline std::string TextoArgumento(const servidor::ContextoProc& c, const char* nombre) {
  const auto& v = c.Arg(nombre);
  return v.EsNulo() ? std::string() : v.Texto();
}

// Without blanks at either end.
inline std::string SinBlancos(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

inline bool SoloDigitos(const std::string& t) {
  if (t.empty()) return false;
  for (char ch : t)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// The first column of the first row; empty when no row came, it is null or the query failed.
inline std::string PrimerValor(servidor::ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.ok && r.Filas() > 0 && !r.EsNulo(0, 0) ? r.Valor(0, 0) : std::string();
}

// Whether the tables and condition given (what follows "from") have a row.
inline bool ExisteFila(servidor::ContextoProc& c, const std::string& desde) {
  return PrimerValor(c, "select count(*) from " + desde) > "0";
}

// A text literal, its apostrophes doubled.
inline std::string LiteralSql(const std::string& t) {
  std::string r = "'";
  for (char ch : t) r += ch == '\'' ? std::string("''") : std::string(1, ch);
  return r + "'";
}

}  // namespace procedimientos
