// "Operaciones a traspasar": the custody operations the sender gives away by a direct transfer
// of operations (origins INT, AES, FCE), rows of custodia..INT_DETALLE_TRASPASO_INT. All of one
// issue; for shares, all of one client.
#pragma once

#include "intl/transfers/DetalleTraspaso.h"

class CIMADETR : public DetalleTraspaso {
 public:
  explicit CIMADETR(std::int32_t traspaso, QWidget* padre = nullptr);

  QLineEdit *txCod_custodio, *txNom_custodio, *txCod_cuenta, *txNom_cuenta, *txNem_emi, *txNem_ins, *txCod_emi;
  QLineEdit* txIsin;
  EtiquetaClic *etOperacion, *etCod_custodio, *etCod_cuenta, *etEmision;

 protected:
  bool BotonPropio(const QString& clave) override;
  void LleneOtrosCampos() override;

 private:
  bool MismaEmision();
  bool UnClienteEnAcciones();
  void EscojaOperacion();
};
