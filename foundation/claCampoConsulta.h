// One search field of a pick list.
#pragma once

#include "foundation/CampoMotor.h"

class claCampoConsulta : public CampoMotor {
 public:
  // Kept when C, N, F, L or TS, else C; TS makes the field nullable.
  void FijeTipo(const QString& texto);
  void FijeNulo(bool valor) { nulo_ = valor || tipo_ == QLatin1String("TS"); }
};
