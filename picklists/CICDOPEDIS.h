// The positions a sale instruction may draw on, filtered by the caller's holders and a client;
// the chosen operation, client and balance go into the caller's holders.
#pragma once

#include <QVariant>

#include "foundation/Portador.h"
#include "picklists/FormaConCliente.h"

class CICDOPEDIS : public FormaConCliente {
 public:
  explicit CICDOPEDIS(QWidget* padre = nullptr);

  Portador pOperacion, pEmisor, pInstrumento, pSerie, pCustodio, pCuenta, pCliente, pSaldo;
  QVariant pFecha;  // DD/MM/YYYY, or null

  void ProceseOpcion(const QString& clave) override;
  QString Llamada() const;

 protected:
  void Cargue() override;
  void ValideCliente() override;

 private:
  void Busque();
  void Escoja();
  QString fecha_;  // YYYYMMDD
};
