// A date typed in a schedule dialog or a date cell of the title grids: the operator may leave
// out the slashes, the year (day and month only) or the century (a two-digit year).
#pragma once

#include <QString>
#include <optional>

namespace FechaDigitada {

// The typed text as DD/MM/YYYY: four digits take the reference date's year, six take its
// century; nothing when the result has not 8 characters or is no date. The reference is a
// DD/MM/YYYY text (today's date of the server).
std::optional<QString> Complete(const QString& texto, const QString& referencia);

extern const QString kIncorrecta;  // the refusal every caller shows

}  // namespace FechaDigitada
