// The globals the loan screen hands to its detail windows and its column chooser.
#pragma once

#include <QString>

// The loan current in the loan screen: its operation (ten digits) and execution date (DD/MM/YYYY).
extern QString gOperacionPrestamo;
extern QString gFechaPrestamo;
// The table the column chooser offers and the columns chosen, joined by ", " (empty: none).
extern QString gBaseDatosArchivo;
extern QString gTablaArchivo;
extern QString gCamposArchivo;
