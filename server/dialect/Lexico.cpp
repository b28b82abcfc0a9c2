// Tokenizer of the dialect (see Lexico.h).
#include "server/dialect/Lexico.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "server/dialect/Errores.h"

namespace servidor::dialecto {

namespace lexico_cpp {
// Turns the text of a batch into a vector of tokens, in one pass from left to right. Tokenice
// picks the kind of token from the byte under its index, copies the text out and moves the index
// past it, so the order of its tests decides what a byte means. Words go through EsReservada,
// which folds them to lower case and searches a sorted table. A failure leaves as a thrown
// ErrorSql with its line and byte offset, and then no tokens come back.
inline char Bajo(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace lexico_cpp

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = lexico_cpp::Bajo(c);
  return r;
}

// The search resumes after the inserted text, so a `por` that contains `marca` is not replaced
// again: with "a" replaced by "aa", "ba" becomes "baa" and the loop ends.
std::string Reemplace(std::string texto, std::string_view marca, std::string_view por) {
  for (auto p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + por.size()))
    texto.replace(p, marca.size(), por);
  return texto;
}

bool IgualesSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lexico_cpp::Bajo(a[i]) != lexico_cpp::Bajo(b[i])) return false;
  return true;
}


bool EsReservada(std::string_view palabra) {
  // sorted, for a binary search without allocating
  static const std::array<std::string_view, 88> kReservadas = {
      "add", "all", "alter", "and", "any", "as", "asc", "begin", "between", "break", "by",
      "case", "check", "close", "commit", "compute", "constraint", "continue", "create",
      "cross", "current", "declare", "default", "delete", "desc", "distinct", "drop", "else",
      "end", "escape", "exec", "execute", "exists", "fetch", "for", "foreign", "from", "full",
      "goto", "grant", "group", "having", "holdlock", "if", "in", "index", "inner", "insert",
      "into", "is", "join", "key", "kill", "left", "like", "not", "null", "of", "on", "or",
      "order", "outer", "primary", "print", "proc", "procedure", "raiserror", "references",
      "return", "right", "rollback", "select", "set", "table", "then", "top", "tran",
      "transaction", "truncate", "union", "unique", "update", "use", "values", "view", "when",
      "where", "while"};
  // The shortest words of the table have 2 letters and the longest, "transaction", has 11. This
  // test also keeps the copy below within the 12 bytes of `b`, so a longer word in the table needs
  // both limits raised.
  if (palabra.size() < 2 || palabra.size() > 11) return false;
  char b[12];
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    const char ch = palabra[i];
    b[i] = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  }
  const std::size_t n = palabra.size();
  // Compares unsigned bytes, and a word that begins another one comes first: "exec" before
  // "execute". The table has to be written in this same order.
  auto menor = [](std::string_view x, const char* y, std::size_t ny) {  // x < y, no library call
    const std::size_t m = x.size() < ny ? x.size() : ny;
    for (std::size_t i = 0; i < m; ++i)
      if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
    return x.size() < ny;
  };
  // Finds the first entry not less than the word. For "zona" that is one past the last entry,
  // hence the bounds test before the entry is read.
  std::size_t lo = 0, hi = kReservadas.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const std::string_view r = kReservadas[mid];
    if (menor(r, b, n)) lo = mid + 1;
    else hi = mid;
  }
  if (lo == kReservadas.size() || kReservadas[lo].size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (kReservadas[lo][i] != b[i]) return false;
  return true;
}

namespace lexico_cpp {
// Bytes from 0x80 up count as letters, so a UTF-8 accented letter stays whole inside its name. The
// parameter is unsigned because those bytes would be negative in a signed char.
bool InicioNombre(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#' || c >= 0x80;
}
bool RestoNombre(unsigned char c) {
  return InicioNombre(c) || (c >= '0' && c <= '9') || c == '$';
}
}  // namespace lexico_cpp

std::vector<Token> Tokenice(std::string_view s) {
  std::vector<Token> v;
  v.reserve(s.size() / 3 + 8);
  std::size_t i = 0;
  int linea = 1;
  const std::size_t n = s.size();
  auto error = [&](std::size_t pos, const std::string& cerca) {
    throw ErrorSql(MensajeSintaxis(cerca, linea), pos);
  };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\n') {
      ++linea;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
      continue;
    }
    // Stops at the newline without consuming it, so that the main loop counts the line. The
    // comment tests come before the symbols, or "--" would give two minus signs.
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const std::size_t inicio = i;
      int nivel = 1;
      i += 2;
      while (i < n && nivel > 0) {
        if (s[i] == '\n') ++linea;
        if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
          ++nivel;
          i += 2;
        } else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
          --nivel;
          i += 2;
        } else {
          ++i;
        }
      }
      if (nivel > 0) {
        ErrorSql e(MensajeSql{113, 15, 1, "Missing end comment mark '*/'.", "", "", linea}, inicio);
        throw e;
      }
      continue;
    }
    Token t;
    t.pos = i;
    t.linea = linea;
    if (c == '\'' || c == '"') {
      const char q = static_cast<char>(c);
      ++i;
      std::string val;
      bool cerrada = false;
      while (i < n) {
        if (s[i] == q) {
          // A doubled quote stands for one and does not close the literal: 'it''s' gives it's.
          if (i + 1 < n && s[i + 1] == q) {
            val += q;
            i += 2;
            continue;
          }
          ++i;
          cerrada = true;
          break;
        }
        if (s[i] == '\n') ++linea;
        val += s[i++];
      }
      if (!cerrada) {
        throw ErrorSql(MensajeSql{105, 15, 1,
                                  "Unclosed quotation mark after the character string '" + val +
                                      "'.",
                                  "", "", linea},
                       t.pos);
      }
      t.tipo = Ficha::Cadena;
      t.texto = std::move(val);
      v.push_back(std::move(t));
      continue;
    }
    if (c == '[') {
      // The name runs to the first ']'. Its `reservada` stays false, so [select] is a name and not
      // a keyword.
      const std::size_t f = s.find(']', i + 1);
      if (f == std::string_view::npos) error(i, std::string(s.substr(i, 20)));
      t.tipo = Ficha::NombreDelimitado;
      t.texto = std::string(s.substr(i + 1, f - i - 1));
      i = f + 1;
      v.push_back(std::move(t));
      continue;
    }
    // Tested before the numbers, as otherwise 0x1F would be the integer 0 and the word x1F. The
    // prefix stays in the text.
    if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
      std::size_t j = i + 2;
      while (j < n && std::isxdigit(static_cast<unsigned char>(s[j]))) ++j;
      t.tipo = Ficha::Hex;
      t.texto = std::string(s.substr(i, j - i));
      i = j;
      v.push_back(std::move(t));
      continue;
    }
    if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      std::size_t j = i;
      bool punto = false, exp = false;
      while (j < n) {
        const char d = s[j];
        if (std::isdigit(static_cast<unsigned char>(d))) {
          ++j;
        } else if (d == '.' && !punto && !exp) {
          punto = true;
          ++j;
        } else if ((d == 'e' || d == 'E') && !exp && j + 1 < n &&
                   (std::isdigit(static_cast<unsigned char>(s[j + 1])) ||
                    ((s[j + 1] == '+' || s[j + 1] == '-') && j + 2 < n &&
                     std::isdigit(static_cast<unsigned char>(s[j + 2]))))) {
          // A digit is known to follow, directly or after a sign: "2e-3" is one Flotante, while
          // "2em" stops before the 'e' and gives 2 and the word em.
          exp = true;
          j += 2;
        } else {
          break;
        }
      }
      t.tipo = exp ? Ficha::Flotante : (punto ? Ficha::Decimal : Ficha::Entero);
      t.texto = std::string(s.substr(i, j - i));
      i = j;
      v.push_back(std::move(t));
      continue;
    }
    if (c == '@') {
      std::size_t j = i + 1;
      const bool global = j < n && s[j] == '@';
      if (global) ++j;
      while (j < n && lexico_cpp::RestoNombre(static_cast<unsigned char>(s[j]))) ++j;
      t.tipo = global ? Ficha::Global : Ficha::Variable;
      t.texto = std::string(s.substr(i, j - i));
      if (t.texto.size() <= (global ? 2u : 1u)) error(i, t.texto);
      i = j;
      v.push_back(std::move(t));
      continue;
    }
    if (lexico_cpp::InicioNombre(c)) {
      std::size_t j = i + 1;
      while (j < n && lexico_cpp::RestoNombre(static_cast<unsigned char>(s[j]))) ++j;
      t.tipo = Ficha::Palabra;
      t.texto = std::string(s.substr(i, j - i));
      t.reservada = EsReservada(t.texto);
      i = j;
      v.push_back(std::move(t));
      continue;
    }
    // symbols, longest first
    static const char* const kDobles[] = {"<>", "!=", "<=", ">=", "!<", "!>", "*=", "=*", "||"};
    t.tipo = Ficha::Simbolo;
    bool hecho = false;
    // Pairs need a second byte, so the last byte of the text goes straight to the single symbols.
    if (i + 1 < n) {
      for (const char* d : kDobles) {
        if (s[i] == d[0] && s[i + 1] == d[1]) {
          // "=*" only as the outer join when what follows is a name, not "= *"-like arithmetic
          t.texto = d;
          i += 2;
          hecho = true;
          break;
        }
      }
    }
    if (!hecho) {
      if (std::string_view("(),.;=<>+-*/%&|^~!").find(static_cast<char>(c)) == std::string_view::npos) {
        error(i, std::string(1, static_cast<char>(c)));
      }
      t.texto = std::string(1, static_cast<char>(c));
      ++i;
    }
    // Packs the symbol so that EsSimbolo compares integers instead of strings: ',' becomes 0x002C
    // and "<>" becomes 0x3C3E.
    t.simbolo = static_cast<unsigned short>(
        t.texto.size() == 1 ? static_cast<unsigned char>(t.texto[0])
                            : (static_cast<unsigned char>(t.texto[0]) << 8) | static_cast<unsigned char>(t.texto[1]));
    v.push_back(std::move(t));
  }
  // Added even for an empty text, so the result holds at least one token and an error at the end
  // has a position.
  Token fin;
  fin.tipo = Ficha::Fin;
  fin.pos = n;
  fin.linea = linea;
  v.push_back(fin);
  return v;
}

}  // namespace servidor::dialecto
