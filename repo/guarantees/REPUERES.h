// "Resumen de Garantías Insuficientes por Puesto y Plazo": the shortfalls summed by broker,
// settlement currency and term band, for the caller's company (every broker for the exchange),
// with its comma file.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class REPUERES : public InformeGarantias {
 public:
  explicit REPUERES(QWidget* padre = nullptr);

 protected:
  QString Sentencia(bool exportacion) const override;
};
