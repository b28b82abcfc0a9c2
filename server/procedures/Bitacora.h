// The depository's audit trail, bursatil..GEBITACO: one row per entry, stamped with the
// server's date and time. Shared by the maintenance procedures and marbo..sp_CUST_pista_bitacora.
#pragma once

#include <string>

#include "server/Servidor.h"

namespace procedimientos {

struct EntradaBitacora {
  std::string sistema, proceso, empresa, usuario;
  std::string datos;  // longer texts take several rows, in order
};

// false when the trail could not be written (the server's message has reached the client).
bool EscribaBitacora(servidor::ContextoProc& c, const EntradaBitacora& e);

}  // namespace procedimientos
