// "Clientes asignados a operaciones recibidas": the receiver's clients of a received operation,
// rows of custodia..INT_CLIENTE_RECIBO_INT.
#pragma once

#include "intl/transfers/ClientesRecibidos.h"

class CIMACLTR : public ClientesRecibidos {
 public:
  CIMACLTR(std::int32_t traspaso, const QString& operacion, QWidget* padre = nullptr);
};
