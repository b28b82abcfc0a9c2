// Scripted answers the sale-cover tests share: a call that answers no row, and one that fails
// because the procedure is missing.
#pragma once

#include "testing/ConexionGuionada.h"

namespace respuestas_venta {

inline pruebas::RespuestaGuionada SinFilas() {
  pruebas::RespuestaGuionada r;
  r.resultados.push_back({{"resultado"}, {}});
  return r;
}

inline pruebas::RespuestaGuionada SinProcedimiento() {
  pruebas::RespuestaGuionada r;
  r.mensajes.push_back({2812, 16, 1, "Stored procedure not found.", "", "", 1});
  return r;
}

}  // namespace respuestas_venta
