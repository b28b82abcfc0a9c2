#include "platform/db/ConexionFreeTDS.h"

#include "platform/db/FabricaConexiones.h"

namespace plataforma {

std::unique_ptr<Conexion> CreeConexionFreeTDS() { return nullptr; }

}  // namespace plataforma
