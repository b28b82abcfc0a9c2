// Dates of the shared toolbox: typed and shown DD/MM/YYYY, sent to the server as YYYYMMDD.
#pragma once

#include <QString>

namespace Funciones_Varias {

// YYYYMMDD as DD/MM/YYYY, or DDMMYYYY without separator.
QString ConviertaFechaPantalla(const QString& fechaSql, bool conSeparador = true);

}  // namespace Funciones_Varias
