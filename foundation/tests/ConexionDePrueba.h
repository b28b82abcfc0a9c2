// The foundation fixture with short answers for lookups that read one column.
#pragma once

#include "testing/EntornoFundacion.h"

class ConexionDePrueba : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    con = conexion_;
  }
  // One row of one column for the next batch.
  void Responda(const std::string& valor) { con->EncoleFilas({"c1"}, {{valor}}); }
  void RespondaNada() { con->EncoleFilas({"c1"}, {}); }
  std::vector<std::string> Lotes() const { return con->Lotes(); }

  pruebas::ConexionGuionada* con = nullptr;
  pruebas::MensajesGuionados& cajas = mensajes_;
};
