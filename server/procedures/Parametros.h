// Parameters declared optional, so a call that leaves one out reaches the procedure's own check;
// and the small text and query helpers the procedures share.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

inline std::vector<servidor::ParametroProc> Opcionales(std::initializer_list<const char*> nombres) {
  std::vector<servidor::ParametroProc> ps;
  for (const char* n : nombres) ps.push_back(servidor::ParametroProc::Opcional(n));
  return ps;
}

// The same parameters, those named in `montos` declared amounts (numeric(18,2), as their columns):
// one sent with more decimals is refused before the procedure runs.
inline std::vector<servidor::ParametroProc> ConMontos(std::vector<servidor::ParametroProc> ps,
                                                      std::initializer_list<const char*> montos) {
  for (auto& p : ps)
    for (const char* m : montos)
      if (p.nombre == m) p = std::move(p).Monto();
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

// The parts of a text between its separators.
inline std::vector<std::string> PartesTexto(const std::string& t, char separador) {
  std::vector<std::string> partes(1);
  for (char ch : t) {
    if (ch == separador) {
      partes.emplace_back();
    } else {
      partes.back() += ch;
    }
  }
  return partes;
}

// Whether the tables and condition given (what follows "from") have a row; none when the read
// failed, which a rule of the data cannot take for an answer.
inline std::optional<bool> HayFila(servidor::ContextoProc& c, const std::string& desde) {
  const auto r = c.Consulte("select count(*) from " + desde);
  if (!r.ok || r.Filas() == 0) return std::nullopt;
  return r.Valor(0, 0) > "0";
}

inline bool ExisteFila(servidor::ContextoProc& c, const std::string& desde) { return HayFila(c, desde).value_or(false); }

// Sets @_numero to the next number of `tabla`'s `columna`: past the highest ever given, also one
// whose row has since been deleted (a log or a line written later would mix two of them), which
// the consecutive `fuente` of marbo..CECONSEC keeps; the consecutive moves to it.
inline bool TomeNumero(servidor::ContextoProc& c, const char* tabla, const char* columna, const char* fuente) {
  c.FijeVariable("@_fuente", servidor::Valor::DeTexto(fuente));
  const std::string llave = " where cod_sis = 'CI' and cod_fue = @_fuente and cod_tip = 'NUMERO'";
  const std::string mayor = PrimerValor(c, std::string("select max(n) from (select isnull(max(") + columna + "), 0) n "
                                           "from " + tabla + " union all select ultimo from marbo..CECONSEC" + llave +
                                           ") x");
  if (mayor.empty()) return false;
  c.FijeVariable("@_numero", servidor::Valor::DeTexto(std::to_string(std::stoll(mayor) + 1)));
  if (ExisteFila(c, "marbo..CECONSEC" + llave)) return c.Ejecute("update marbo..CECONSEC set ultimo = @_numero" + llave);
  return c.Ejecute("insert into marbo..CECONSEC (cod_sis, cod_fue, cod_tip, des_con, ultimo) values ('CI', @_fuente, "
                   "'NUMERO', 'NUMERO DADO', @_numero)");
}

// A text literal, its apostrophes doubled.
inline std::string LiteralSql(const std::string& t) {
  std::string r = "'";
  for (char ch : t) r += ch == '\'' ? std::string("''") : std::string(1, ch);
  return r + "'";
}

// A work row of the login's own: the server stamps each with the login that wrote it (`usu_fila`);
// an unstamped one, the administrator's, is anybody's. `alias` qualifies the column ("t.").
inline std::string TrabajoPropio(const std::string& alias = "") {
  return "isnull(" + alias + "usu_fila, upper(suser_name())) = upper(suser_name())";
}

// A code column or expression as the rules of the books compare codes: in capitals, trailing blanks
// aside (as the columns' collation does; upper() alone would drop it).
inline std::string CodigoSql(const std::string& columna) { return "upper(rtrim(" + columna + "))"; }

inline std::string Mayusculas(std::string t) {
  for (char& ch : t)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return t;
}

// The arguments named read as codes (participants and branches, ISINs, custodies, issues, states)
// as the rules of the books compare them, upper(rtrim(...)): in capitals, without blanks at either
// end, so that a code written in another case or with blanks names the same row, and is written as
// the books keep it. Null stays null.
inline void LeaCodigos(servidor::ContextoProc& c, const std::vector<std::string>& nombres) {
  for (const std::string& n : nombres)
    if (!c.Arg(n).EsNulo()) c.FijeVariable(n, servidor::Valor::DeTexto(Mayusculas(SinBlancos(c.Arg(n).Texto()))));
}

// The issue that issuer, instrument and series name (compared as LeaCodigos compares codes), its
// codes read as the issue keeps them (an instrument is kept in small letters, 'tbill'); arguments
// that name no issue stay as sent, for the procedure's own refusal.
inline void LeaEmision(servidor::ContextoProc& c, const char* emisor, const char* instrumento, const char* serie) {
  const auto codigo = [](const char* columna, const char* argumento) {
    return std::string("upper(ltrim(rtrim(") + columna + "))) = upper(ltrim(rtrim(" + argumento + ")))";
  };
  const auto r = c.Consulte(std::string("select rtrim(nem_emi), rtrim(nem_ins), rtrim(cod_emi) from marbo..CEMISION "
                                        "where ") +
                            codigo("nem_emi", emisor) + " and " + codigo("nem_ins", instrumento) + " and " +
                            codigo("cod_emi", serie));
  if (!r.ok || r.Filas() != 1) return;
  const char* const nombres[] = {emisor, instrumento, serie};
  for (int i = 0; i < 3; ++i) c.FijeVariable(nombres[i], servidor::Valor::DeTexto(r.Valor(0, i)));
}

// A procedure that reads the codes named so (LeaCodigos).
inline servidor::FuncionProc ConCodigos(std::initializer_list<const char*> codigos, servidor::FuncionProc funcion) {
  return [nombres = std::vector<std::string>(codigos.begin(), codigos.end()),
          funcion = std::move(funcion)](servidor::ContextoProc& c) {
    LeaCodigos(c, nombres);
    funcion(c);
  };
}

// The same, and the issue that the arguments `emision` (issuer, instrument, series) name (LeaEmision).
inline servidor::FuncionProc ConCodigos(std::initializer_list<const char*> codigos,
                                        std::array<const char*, 3> emision, servidor::FuncionProc funcion) {
  return ConCodigos(codigos, [emision, funcion = std::move(funcion)](servidor::ContextoProc& c) {
    LeaEmision(c, emision[0], emision[1], emision[2]);
    funcion(c);
  });
}

// A user's name as a request sends it, compared with a login or a user of the programs: in
// capitals, without the blanks a char column pads it with; nothing else dropped, so that no
// character before or inside it makes another name of it.
inline std::string NombreDeUsuario(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return Mayusculas(t);
}

// Who runs the procedure: the session's login in capitals, whatever name the caller passes.
inline std::string LoginSesion(servidor::ContextoProc& c) { return Mayusculas(SinBlancos(c.sesion().Login())); }

// Whether the login is the user the caller names (without regard to case) and its rights in the
// system of @sistema grant the screen: the server's identity of the login (active user, system and
// profile).
inline bool LoginConDerecho(servidor::ContextoProc& c, const std::string& pantalla) {
  const std::string login = LoginSesion(c);
  if (login.empty() || Mayusculas(SinBlancos(TextoArgumento(c, "@usuario"))) != login) return false;
  const servidor::IdentidadLogin s = c.sesion().Identidad();
  return s.activo && s.TienePantallaEn(TextoArgumento(c, "@sistema"), pantalla);
}

}  // namespace procedimientos
