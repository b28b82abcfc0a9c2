// "Operaciones a recibir": the operations the receiver gets by a direct transfer of operations
// (origins INT, AES, FCE), rows of custodia..INT_DETALLE_RECIBO_INT; browse and search only,
// `detalle` opens the clients the receiver gave the chosen operation to.
#pragma once

#include "intl/transfers/RecibidosTraspaso.h"

class CIMADETT : public RecibidosTraspaso {
 public:
  explicit CIMADETT(std::int32_t traspaso, QWidget* padre = nullptr);

  QLineEdit *txCod_custodio, *txNom_custodio, *txCod_cuenta, *txNom_cuenta, *txNem_emi, *txNem_ins, *txCod_emi;

 protected:
  void LleneOtrosCampos() override;
  void AbraClientes() override;
};
