// Text, date and row helpers shared by every screen.
#pragma once

#include <QString>

namespace Funciones_Varias {

// Reads the next row of the current result set; true when one was read.
bool HayFila();
// Column n (from 1) of the current row, as text.
QString DevuelvaColumna(int n);

}  // namespace Funciones_Varias
