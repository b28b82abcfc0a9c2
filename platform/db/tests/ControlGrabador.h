// An error control that records every server message and client error it receives, and
// lets a test act from inside the handler (answer a time-out, close the connection).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/Conexion.h"

namespace plataforma::pruebas {

struct ErrorRecibido {
  long numero;
  int severidad;
  std::string texto;
};

class ControlGrabador : public ControlErrores {
 public:
  void MensajeDelServidor(const MensajeServidor& mensaje) override {
    mensajes.push_back(mensaje);
    if (alRecibirMensaje) alRecibirMensaje();
  }
  void ErrorDelCliente(long numero, int severidad, const std::string& texto,
                       int& respuesta) override {
    errores.push_back({numero, severidad, texto});
    if (alRecibirError) alRecibirError(respuesta);
  }
  int Cuantos(long numero) const {
    int cuantos = 0;
    for (const ErrorRecibido& error : errores) cuantos += error.numero == numero ? 1 : 0;
    return cuantos;
  }
  bool Recibio(long numero) const { return Cuantos(numero) > 0; }

  std::vector<MensajeServidor> mensajes;
  std::vector<ErrorRecibido> errores;
  std::function<void()> alRecibirMensaje;
  std::function<void(int&)> alRecibirError;
};

}  // namespace plataforma::pruebas
