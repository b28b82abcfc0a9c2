/*
 * Holds the strings through which the lending windows exchange loan key and column choice.
 */
#include "lending/GlobalesPrestamo.h"

QString gOperacionPrestamo;
QString gFechaPrestamo;
QString gBaseDatosArchivo;
QString gTablaArchivo;
QString gCamposArchivo;
