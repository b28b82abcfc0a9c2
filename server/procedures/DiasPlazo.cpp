// The day count of a term (see DiasPlazo.h).
#include "server/procedures/DiasPlazo.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/CalculoFechas.h"

namespace procedimientos {

namespace dias_plazo_cpp {

// Two dates as 'YYYYMMDD': one row with the days from the first to the second (negative when
// the second comes first); a date that is no date gets a message and no row.
void DiasPlazo(servidor::ContextoProc& c) {
  const auto desde = c.Arg(0).Fecha(), hasta = c.Arg(1).Fecha();
  if (!desde || !hasta) {
    c.Mensaje(50000, 16, "Las fechas del plazo no son válidas.");
    return;
  }
  c.Devuelva({"dias"}, {{std::to_string(fechas::Dias(*desde, *hasta))}});
}

}  // namespace dias_plazo_cpp

void RegistreDiasPlazo() {
  servidor::RegistreProcedimiento("estandar", "sp_ME_calcula_dias_plazo",
                                  {servidor::ParametroProc::Opcional("@fec_ini"),
                                   servidor::ParametroProc::Opcional("@fec_fin")},
                                  dias_plazo_cpp::DiasPlazo);
}

}  // namespace procedimientos
