// What the repo-in-account grids share: each grid is one table of (result column, heading,
// format), filled row by row from the current result of the shared connection; the current row
// is grey and rows that need attention keep their red text under it.
#pragma once

#include <QColor>
#include <optional>
#include <QString>
#include <functional>
#include <vector>

#include "foundation/NumeroDecimal.h"

namespace plataforma {
class Cuadricula;
}

namespace GrillaReporto {

// One grid column, in grid order: the result column it shows (from 1), its heading and its
// display format (none for text).
struct Columna {
  int resultado;
  const char* titulo;
  const char* formato = nullptr;
};
using Tabla = std::vector<Columna>;

inline const QColor kGris{0x80, 0x80, 0x80};  // 8421504
inline const QColor kRojo{0xFF, 0x00, 0x00};  // 255

void Arme(plataforma::Cuadricula& grilla, const Tabla& tabla);

// Appends a row for each row of the current result that `acepte` takes (all when none),
// then cancels what is left. Answers the rows added.
using Aceptacion = std::function<bool()>;
int Llene(plataforma::Cuadricula& grilla, const Tabla& tabla, const Aceptacion& acepte = {});

// The row moved to turns grey and the row left gets its default background back; a row for
// which `roja` holds keeps its text colour (red unless `color` says otherwise).
using Roja = std::function<bool(int fila)>;
using Color = std::function<QColor(int fila)>;
void ResalteFilaActual(plataforma::Cuadricula& grilla, Roja roja = {}, Color color = {});

// Paints every row for which `roja` holds (red unless `color` says otherwise), making each
// current in turn at `columna`.
void PinteRojas(plataforma::Cuadricula& grilla, int columna, const Roja& roja, const Color& color = {});

// An identifier the grid shows, sent as a whole number when it reads as one, else as a literal.
QString Identificador(const QString& texto);

// An amount shown with separators ("1,250.00") as an exact number; none when it is not one.
std::optional<ModUtil::NumeroDecimal> Monto(const QString& texto);

}  // namespace GrillaReporto
