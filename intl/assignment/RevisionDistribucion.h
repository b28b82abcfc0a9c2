// The checks a purchase's distribution must pass before it is stored: the balance, the
// denominations of a purchase of titles and the duplicated client lines. Each answers the
// message of its refusal (and the line it points at), or nothing when the distribution passes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "intl/assignment/MatrizDenominaciones.h"

namespace RevisionDistribucion {

using ModUtil::NumeroDecimal;

struct Rechazo {
  QString mensaje;
  int fila = -1;  // the line the cursor goes to; -1 for none
};

// What a check reads of a line.
struct LineaRevisada {
  NumeroDecimal titulos, denominacion;
  QString cuenta, custodia, subcustodia, depositante;
};

// A balance within a thousandth passes; a regional one within the regional maximum too.
std::optional<Rechazo> ReviseSaldo(const NumeroDecimal& saldo, bool regional, const NumeroDecimal& maximoRegional);
// Every line with an amount must take titles of a denomination of the matrix, and together
// they must take every title of it.
std::optional<Rechazo> ReviseMatriz(const std::vector<LineaRevisada>& lineas, const MatrizDenominaciones& matriz);
// Lines already sorted by depositant, account + custody + sub-custody (and denomination for
// titles): two neighbours alike are refused, the first of them pointed at.
std::optional<Rechazo> BusqueDuplicado(const std::vector<LineaRevisada>& ordenadas, bool fungible, bool sinCustodia);

}  // namespace RevisionDistribucion
