// The share-movement record types of the registry, positions 1 to Maximo().
#pragma once

#include <QString>
#include <cstdint>

class claTipoRegistroMovAcc {
 public:
  std::int16_t Maximo() const;
  QString Codigo(std::int16_t posicion) const;  // "XX" outside the range
  QString NOMBRE(std::int16_t posicion) const;
  QString descripcion(std::int16_t posicion) const;
};
