// Numbers read from the account files, which spreadsheets turn into numbers and lose their
// leading zeros: a field of digits only gets them back; any other text (a number written as
// "2.123E+13" or "12.5") stays as it is, never rounded through a floating-point number.
#pragma once

#include <QString>

namespace NumeroCuentaArchivo {

// A field of digits only, zero-padded on the left to `digitos`; anything else unchanged.
QString Rellene(const QString& campo, int digitos);
// An account number of fifteen digits.
inline QString Cuenta(const QString& campo) { return Rellene(campo, 15); }

}  // namespace NumeroCuentaArchivo
