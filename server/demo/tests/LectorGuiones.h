// Reads the stand-in server's schema and demo scripts without the engine: just enough of the
// dialect (use, create table, create view, create index, insert ... values; an insert ... select
// is skipped)
// to check the scripts against each other and the demo data against the rules the screens rely on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace guiones {

struct Columna {
  std::string nombre;
  std::string tipo;  // lower case: char, varchar, numeric, datetime, int ...
  int largo = 0;     // n of char(n)/varchar(n), p of numeric(p,s)
  int escala = 0;    // s of numeric(p,s)
  bool nula = true;
  bool conDefecto = false;
};

struct Tabla {
  std::string base;
  std::string nombre;
  bool esVista = false;
  std::vector<Columna> columnas;  // a view's columns carry only their names
  std::vector<std::string> llave;
  std::string origen;  // a view's first source, "base..TABLA"

  const Columna* Busque(const std::string& columna) const;
};

// One row of demo data; a null value is an empty optional. Texts come without their quotes.
struct Fila {
  std::string base;
  std::string tabla;
  std::string archivo;
  std::vector<std::string> columnas;
  std::vector<std::optional<std::string>> valores;

  std::optional<std::string> Valor(const std::string& columna) const;
  std::string Texto(const std::string& columna) const;  // "" for null or missing
};

struct Guion {
  std::string archivo;
  std::string primeraLinea;
  std::string base;  // from the script's "use"
  std::vector<Tabla> tablas;
  std::vector<Fila> filas;
  std::vector<std::string> derivadas;  // "base..TABLA" of each insert ... select
};

// Parses one script; a statement it cannot read raises std::runtime_error naming the file.
Guion LeaGuion(const std::string& ruta);

// Every *.sql of a folder, by file name.
std::vector<Guion> LeaCarpeta(const std::string& carpeta);

// Tables and views keyed "base..NOMBRE".
std::map<std::string, Tabla> Catalogo(const std::vector<Guion>& esquemas);

std::vector<Fila> Filas(const std::vector<Guion>& datos, const std::string& base,
                        const std::string& tabla);
// The table also gets rows from an insert ... select, which the reader does not make.
bool TieneFilasDerivadas(const std::vector<Guion>& datos, const std::string& base, const std::string& tabla);

}  // namespace guiones
