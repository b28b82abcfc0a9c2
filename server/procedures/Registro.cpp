// Registers every procedure (see Registro.h).
#include "server/procedures/Registro.h"

#include "server/Procedimientos.h"
#include "server/procedures/AsignacionVentas.h"
#include "server/procedures/Instrucciones.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Seguridad.h"
#include "server/procedures/Utilidades.h"

namespace procedimientos {

void RegistreProcedimientos(servidor::Servidor& srv) {
  servidor::RegistreProcedimientosSistema();
  RegistreUtilidades();
  RegistreSeguridad();
  RegistreAsignacionVentas();
  RegistreInstrucciones();
  RegistreMantenimientoGenerico(srv);
}

}  // namespace procedimientos
