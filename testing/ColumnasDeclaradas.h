// A column's declared server type as a stand-in data folder's own catalog keeps it, read from the
// database's file beside the server: what a box that stores into the column is measured against.
#pragma once

#include <string>

namespace pruebas {

struct TipoDeclarado {
  std::string tipo;  // lower case ("varchar", "char", "numeric", ...); empty: no such column
  int largo = 0;     // the declared length of a text type
  int escala = 0;    // the declared decimals of a number type
  bool EsTexto() const;  // char, varchar, nchar or nvarchar
  bool EsMonto() const;  // numeric or decimal of two decimals: an amount
};

// `columna` as "base..TABLA.columna", in the folder `carpeta`.
TipoDeclarado TipoDeclaradoDe(const std::string& carpeta, const std::string& columna);

}  // namespace pruebas
