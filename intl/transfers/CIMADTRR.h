// "Títulos a recibir": the titles the receiver gets by a direct transfer of titles, rows of
// custodia..INT_TITULO_RECIBO_REG with their operation's data; browse and search only,
// `detalle` opens the clients of the chosen title once the transfer is closed.
#pragma once

#include "intl/transfers/RecibidosTraspaso.h"

class CIMADTRR : public RecibidosTraspaso {
 public:
  explicit CIMADTRR(std::int32_t traspaso, QWidget* padre = nullptr);

  QLineEdit *txCod_custodio, *txNom_custodio, *txTitulo, *txNem_emi, *txNem_ins, *txTasa, *txNem_tas,
      *txPeriodicidad, *txFecha_vencim, *txFecha_pago;

 protected:
  void LleneOtrosCampos() override;
  void AbraClientes() override;
};
