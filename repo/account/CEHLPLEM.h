// "Lista de Emisiones Reportos en Cuenta": the issues admitted for repo in account, narrowed by
// five prefixes; the chosen row's ISIN goes back through gIsinTraspaso.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPLEM : public FormaAyuda {
 public:
  // The grid's columns.
  enum Columna { kSerie = 0, kEmisor, kInstrumento, kIsin, kCentral, kEstado };

  explicit CEHLPLEM(QWidget* padre = nullptr);
};
