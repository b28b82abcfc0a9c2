// One field of a maintenance screen: the bound control, its column, and the rules that tie its
// flags together (a key belongs to the table and is never null nor modifiable, a row timestamp
// is nullable, an excluded field takes no part at all).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CampoMotor.h"
#include "foundation/claCampoParte.h"

class claCampo : public CampoMotor {
 public:
  QString tabla;
  bool Incluible = false;
  bool Modificable = false;
  bool Consultable = false;
  std::int16_t Orden_arreglo = 0;  // 1-based grid column; 0 none
  std::vector<claCampoParte> Parte;
  bool Obligatorio = false;

  void FijeTipo(const QString& texto);
  bool llave() const { return llave_; }
  void FijeLlave(bool valor);
  bool Pertenece() const { return pertenece_; }
  void FijePertenece(bool valor) { pertenece_ = valor || llave_; }
  void FijeNulo(bool valor) { nulo_ = !llave_ && (valor || tipo_ == QLatin1String("TS")); }

 private:
  bool llave_ = false;
  bool pertenece_ = false;
};
