// The monthly statement's report run: the server date refreshed, the printer or
// the viewer set up, the rows asked for (today's cut-off or a past month) and
// the lines of InformeEstadoMensual written under the statement's own heading.
// Plain values in, so tests drive it without the screen.
#pragma once

#include <QString>

#include "foundation/CERUTINA.h"
#include "local/queries/FilasEstadoMensual.h"
#include "local/queries/InformeEstadoMensual.h"

namespace CorridaEstadoMensual {

struct Parametros {
  FilasEstadoMensual::Filtros filtros;
  InformeEstadoMensual::Datos datos;  // its server date is refreshed by the run
  DestinoInforme destino;             // "IMPRESORA" or "PANTALLA"
};

// True when the statement reached its destination whole.
bool Imprima(Parametros p, const FilasEstadoMensual::BusqueHistorico &busque);
// The rows as a comma file, one line each, after a fresh server date (a month may have ended
// since the screen loaded); the file is in place only when whole. True when written.
bool GenereArchivo(Parametros p, const FilasEstadoMensual::BusqueHistorico &busque);

}  // namespace CorridaEstadoMensual
