// The operations of the sale's depositant a sale may be assigned from, searched for one client
// or all; the chosen operation and client go into the caller's holders.
#pragma once

#include <cstdint>

#include "foundation/Portador.h"
#include "picklists/FormaConCliente.h"

class CICDDISEST : public FormaConCliente {
 public:
  explicit CICDDISEST(QWidget* padre = nullptr);

  QString pVenta;
  std::int16_t pFuente = 0;  // 1 title-by-title assignment, 0 amount assignment
  Portador pOperacion, pCliente;

  void ProceseOpcion(const QString& clave) override;

 protected:
  void ValideCliente() override;

 private:
  void Busque();
  void Escoja();
};
