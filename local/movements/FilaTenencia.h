// A holding of an operation in custody as the grids of the transfer and exit orders show it:
// the 18 cells a page fetch's answer row makes, and the row's page key, whose field order is
// each screen's own (the procedures page in that order).
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace plataforma {
class Cuadricula;
}

namespace FilaTenencia {

enum class Orden {
  Traspaso,  // title, conse, coupon, amortisation
  Salida,    // title, amortisation, coupon, conse
};

// The 18 columns, the mark (cell 0) a check box.
void PrepareGrilla(plataforma::Cuadricula& grilla);
// Appends the current answer row (columns 1 to 18) to `lote`, the page the screen adds to its
// grid in one batch (Cuadricula::AgregueFilas); `diasConMascara` writes the days to maturity
// (cell 12) as "####,###0". Answers the row's page key (39 characters).
QString Agregue(std::vector<std::vector<std::string>>& lote, Orden orden, bool diasConMascara);
// Sets every mark that holds 1 back to 0.
void Desmarque(plataforma::Cuadricula& grilla);
bool HayMarcadas(const plataforma::Cuadricula& grilla);
int CuentaMarcadas(const plataforma::Cuadricula& grilla);

}  // namespace FilaTenencia
