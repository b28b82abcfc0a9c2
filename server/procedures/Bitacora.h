// The depository's audit trail, bursatil..GEBITACO: one row per entry, stamped with the
// server's date and time. Shared by the maintenance procedures and marbo..sp_CUST_pista_bitacora.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

struct EntradaBitacora {
  std::string sistema, proceso, empresa, usuario;
  std::string datos;  // longer texts take several rows, in order
};

// false when the trail could not be written (the server's message has reached the client).
bool EscribaBitacora(servidor::ContextoProc& c, const EntradaBitacora& e);

// The entries a maintenance call carries in @datos_antes and @datos_despues (each when not empty),
// with its @sistema, @cod_pro, @nem_emp and @usuario; false when one could not be written.
bool AuditeDatos(servidor::ContextoProc& c);

// A procedure's parameters with the audit arguments AuditeDatos reads, all optional.
std::vector<servidor::ParametroProc> ConAuditoria(std::vector<servidor::ParametroProc> ps);

}  // namespace procedimientos
