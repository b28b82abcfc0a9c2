// A report line of server columns in fixed places: each column without the blanks around it,
// cut or padded to its width (a number under its mask), then the text that follows it, as
// LineaFija::AgregueColumna places them one after another. Every column has its place, so the
// blanks and the separators are laid once, and a row only writes its values into their places.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LineaFija.h"
#include "foundation/ModUtil_Formatos.h"

namespace plataforma {
class Conexion;
}

class DisenoLinea {
 public:
  struct Columna {
    int columna;     // of the row, from 1
    int ancho;       // 0 or more
    int alineacion;  // 0 left, -1 right, 2 centred
    std::optional<ModUtil::MascaraNumerica> mascara;
    QLatin1StringView separador;
  };

  explicit DisenoLinea(std::vector<Columna> columnas);

  // The line of the connection's current row, valid until the next call.
  QStringView Linea(const plataforma::Conexion& conexion);

 private:
  struct Lugar {
    Columna columna;
    qsizetype inicio;
  };
  // Where a value of `largo` characters starts in its place, by the column's alignment.
  static char16_t* Inicio(char16_t* lugar, const Columna& columna, qsizetype largo);
  // A plain ASCII text or number written in its place; false, nothing written, for any other.
  static bool EscribaTexto(std::string_view valor, const Columna& columna, char16_t* lugar);
  static bool EscribaNumero(std::string_view valor, const Columna& columna, char16_t* lugar);
  // Any value, through the line builder, over its whole place.
  void EscribaAparte(std::string_view valor, const Columna& columna, char16_t* lugar);

  std::vector<Lugar> lugares_;
  std::u16string plantilla_, linea_;
  LineaFija aparte_;
};
