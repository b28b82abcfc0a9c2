#include "platform/db/ErroresFreeTDS.h"

#include <sybdb.h>

#include <array>

#include "platform/db/Conexion.h"

namespace plataforma::ErroresFreeTDS {
namespace errores_free_tds_cpp {

struct Traduccion {
  int freetds;
  long numero;
  int severidad;
};

// A failed connection is severity 9 so the program can offer to end; a server message seen
// again as an error is severity 1, or a duplicate key would raise the program's fatal box.
constexpr std::array kTraducciones{
    Traduccion{SYBEFCON, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBESOCK, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBECONN, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEDBPS, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEINTF, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEUHST, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEPWD, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEOPIN, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEINLN, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBEPORT, ErroresCliente::kNoConecta, 9},
    Traduccion{SYBETIME, ErroresCliente::kTiempoAgotado, 6},
    Traduccion{SYBEREAD, ErroresCliente::kLecturaFallida, 9},
    Traduccion{SYBEWRIT, ErroresCliente::kEscrituraFallida, 9},
    Traduccion{SYBESEOF, ErroresCliente::kCerradaPorServidor, 9},
    Traduccion{SYBEDDNE, ErroresCliente::kProcesoMuerto, 7},
    Traduccion{SYBESMSG, ErroresCliente::kMensajeServidor, 1},
    Traduccion{SYBEMEM, ErroresCliente::kSinMemoria, 8},
};

std::string TextoCompleto(const char* texto, const char* textoSistema) {
  std::string completo = texto ? texto : "";
  if (textoSistema && *textoSistema) completo += std::string(" (") + textoSistema + ")";
  return completo;
}

}  // namespace errores_free_tds_cpp

ErrorCliente Traduzca(int numero, int severidad, const char* texto, const char* textoSistema) {
  ErrorCliente error{numero, severidad, errores_free_tds_cpp::TextoCompleto(texto, textoSistema)};
  for (const errores_free_tds_cpp::Traduccion& t : errores_free_tds_cpp::kTraducciones) {
    if (t.freetds != numero) continue;
    error.numero = t.numero;
    error.severidad = t.severidad;
  }
  return error;
}

int RespuestaDbLibrary(int numero, int respuesta) {
  if (numero != SYBETIME) return INT_CANCEL;
  if (respuesta == kReintentar) return INT_CONTINUE;
  if (respuesta == kIgnorar) return INT_TIMEOUT;
  return INT_CANCEL;
}

}  // namespace plataforma::ErroresFreeTDS
