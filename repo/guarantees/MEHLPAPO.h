// "Lista de Valores Disponibles": the securities a participant holds available in custody for
// a contribution to the guarantee of a repurchase operation (estandar's procedure), narrowed by
// issuer, instrument, series, account and the operation the caller hands in
// (gOperacionTraspaso). The chosen row and its issue's ISIN, centre and multiples go back in the
// repo lists' globals; an empty gIsinTraspaso means nothing was chosen.
#pragma once

#include "picklists/FormaAyuda.h"

class MEHLPAPO : public FormaAyuda {
 public:
  explicit MEHLPAPO(QWidget* padre = nullptr);

 protected:
  QString Sentencia() const override;
  void EntregueFila(int fila) override;
  void VacieResultados() override;
};
