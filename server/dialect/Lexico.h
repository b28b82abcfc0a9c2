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
  bool EsPalabra(std::string_view p) const;  // case-insensitive keyword test
  bool EsSimbolo(std::string_view s) const { return tipo == Ficha::Simbolo && texto == s; }
};

// Throws ErrorSintaxis for an unclosed quote or comment.
std::vector<Token> Tokenice(std::string_view texto);

// Reserved words: a syntax error near one of them is message 156, near anything else 102.
bool EsReservada(std::string_view palabra);

std::string Minusculas(std::string_view s);
bool IgualesSinCaso(std::string_view a, std::string_view b);

}  // namespace servidor::dialecto
