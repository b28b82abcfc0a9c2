// The amount rules of a purchase's distribution lines and of its denominations editor, on
// exact decimals. Each check answers the message of its refusal, or nothing when it accepts.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "foundation/NumeroDecimal.h"

namespace ReglasAsignacion {

using ModUtil::NumeroDecimal;

// An amount as the messages write it: "5,000." for five thousand.
QString MontoEnMensaje(const NumeroDecimal& monto);
// The nearest whole number, a half to the even neighbour; 32 bits, as the dialogs take it.
std::int32_t Entero(const NumeroDecimal& valor);

// A line's titles (column 0) or denomination (column 1) typed as `v`, the other one being `w`:
// the instrument's minimum denomination, then the multiple its amount must be of.
std::optional<QString> ReviseLinea(int columna, const NumeroDecimal& v, const NumeroDecimal& w,
                                   const NumeroDecimal& minimo, const NumeroDecimal& multiplo);
// A cell of the denominations editor: titles or denomination above 0, the minimum, and a
// denomination that is a whole multiple of the multiple.
std::optional<QString> RevisEditor(int columna, const NumeroDecimal& v, const NumeroDecimal& minimo,
                                   const NumeroDecimal& multiplo);

}  // namespace ReglasAsignacion
