// The tokenizer of the dialect: words, [bracketed] and quoted names, 'text' and "text"
// literals (double quotes are string literals here), numbers, 0x... hex, @variables,
// @@globals, operators (including the old outer-join *= and =*), comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace servidor::dialecto {

enum class Ficha { Palabra, NombreDelimitado, Cadena, Entero, Decimal, Flotante, Hex, Variable,
                   Global, Simbolo, Fin };

struct Token {
  Ficha tipo = Ficha::Fin;
  std::string texto;    // literal value (quotes removed), word as written, symbol
  std::size_t pos = 0;  // byte offset in the batch
  int linea = 1;
  bool reservada = false;
  unsigned short simbolo = 0;  // a symbol's characters, first in the high byte
  // Keyword test without regard to case; `p` is given in lower case.
  bool EsPalabra(std::string_view p) const {
    if (tipo != Ficha::Palabra || texto.size() != p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const char c = texto[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != p[i]) return false;
    }
    return true;
  }
  bool EsSimbolo(std::string_view s) const {
    const unsigned short c = static_cast<unsigned short>(
        s.size() == 1 ? static_cast<unsigned char>(s[0])
                      : (static_cast<unsigned char>(s[0]) << 8) | static_cast<unsigned char>(s[1]));
    return tipo == Ficha::Simbolo && simbolo == c;
  }
};

// Throws ErrorSintaxis for an unclosed quote or comment.
std::vector<Token> Tokenice(std::string_view texto);

// Reserved words: a syntax error near one of them is message 156, near anything else 102.
bool EsReservada(std::string_view palabra);

std::string Minusculas(std::string_view s);
bool IgualesSinCaso(std::string_view a, std::string_view b);
// Every `marca` of the text replaced by `por` (the marks of a SQL template).
std::string Reemplace(std::string texto, std::string_view marca, std::string_view por);

}  // namespace servidor::dialecto
