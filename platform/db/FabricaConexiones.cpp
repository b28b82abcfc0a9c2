#include "platform/db/FabricaConexiones.h"

#include <algorithm>
#include <cctype>

#include "platform/db/ConexionSelectora.h"

namespace plataforma {
namespace fabrica_conexiones_cpp {
FabricaConexion& FabricaEmbebida() {
  static FabricaConexion fabrica;
  return fabrica;
}
}  // namespace fabrica_conexiones_cpp

bool EsServidorEmbebido(const std::string& servidor) {
  std::string s = servidor;
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s.empty() || s == kServidorEmbebido;
}

void RegistreServidorEmbebido(FabricaConexion fabrica) { fabrica_conexiones_cpp::FabricaEmbebida() = std::move(fabrica); }

std::unique_ptr<Conexion> CreeConexionEmbebida() {
  return fabrica_conexiones_cpp::FabricaEmbebida() ? fabrica_conexiones_cpp::FabricaEmbebida()() : nullptr;
}

std::unique_ptr<Conexion> CreeConexion() { return std::make_unique<ConexionSelectora>(); }

}  // namespace plataforma
