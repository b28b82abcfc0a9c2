// "Títulos a traspasar": the regional titles the sender gives away by a direct transfer of
// titles, rows of custodia..INT_DETALLE_TRASPASO_REG; `varios` chooses the titles of a whole
// operation at once.
#pragma once

#include "intl/transfers/DetalleTraspaso.h"

class CIMADTRE : public DetalleTraspaso {
 public:
  explicit CIMADTRE(std::int32_t traspaso, QWidget* padre = nullptr);

  QLineEdit* txTitulo;

 protected:
  bool BotonPropio(const QString& clave) override;

 private:
  void Varios();
};
