// FreeTDS's own client-error numbers turned into the component's (the table is in
// ConexionFreeTDS.h), and the program's answer to a time-out turned back into what the
// db-library error handler returns. Pure functions, tested without a server.
#pragma once

#include <string>

namespace plataforma::ErroresFreeTDS {

struct ErrorCliente {
  long numero = 0;
  int severidad = 0;
  std::string texto;
};

// `severidad` and the texts are those FreeTDS passed to the error handler (texts may be null).
ErrorCliente Traduzca(int numero, int severidad, const char* texto, const char* textoSistema);

// INT_CANCEL, INT_CONTINUE or INT_TIMEOUT for FreeTDS error `numero` once the program
// answered `respuesta` (RespuestaErrorCliente).
int RespuestaDbLibrary(int numero, int respuesta);

}  // namespace plataforma::ErroresFreeTDS
