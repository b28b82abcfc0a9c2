// "Lista de Garantías de Operaciones de Recompra": the repurchase operations with an initial
// guarantee row and a guarantor in the trust, narrowed by operation, broker and branch; a
// caller other than the exchange sees only its own company and branch. The choice goes back in
// gOperacionAyuda (empty: nothing chosen) and gCuentaAyuda.
#pragma once

#include "picklists/FormaAyuda.h"

class MSHLPGAR : public FormaAyuda {
 public:
  explicit MSHLPGAR(QWidget* padre = nullptr);

 protected:
  QString Sentencia() const override;
  void EntregueFila(int fila) override;
};
