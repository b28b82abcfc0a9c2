// Which backend answers a connection: the server name decides at connect time.
// "(local)", or no server at all, is the embedded stand-in server; any other name goes to
// FreeTDS (a freetds.conf entry or host:port). Programs register the embedded server at start;
// tests replace the whole factory with their scripted connections.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/db/Conexion.h"

namespace plataforma {

inline constexpr const char* kServidorEmbebido = "(local)";

using FabricaConexion = std::function<std::unique_ptr<Conexion>()>;

bool EsServidorEmbebido(const std::string& servidor);

// The embedded backend, registered by the programs that carry the stand-in server.
void RegistreServidorEmbebido(FabricaConexion fabrica);

std::unique_ptr<Conexion> CreeConexionFreeTDS();

// The registered embedded backend, or null when this program carries none.
std::unique_ptr<Conexion> CreeConexionEmbebida();

// A new, unopened connection whose backend is chosen when it connects.
std::unique_ptr<Conexion> CreeConexion();

}  // namespace plataforma
