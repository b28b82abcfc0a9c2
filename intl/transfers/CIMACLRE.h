// "Clientes asignados a títulos recibidos": the receiver's clients of a received title, rows of
// custodia..INT_CLIENTE_RECIBO_REG.
#pragma once

#include "intl/transfers/ClientesRecibidos.h"

class CIMACLRE : public ClientesRecibidos {
 public:
  CIMACLRE(std::int32_t traspaso, const QString& operacion, const QString& titulo, QWidget* padre = nullptr);
};
