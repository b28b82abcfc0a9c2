// The boxes of every screen and dialog and the table columns their texts are stored in: the table
// the check that no box takes more than its column walks. A new screen joins one of the tables.
#pragma once

#include <vector>

// A box of a screen and the column its text is stored in ("base..TABLA.columna"); nullptr: not stored.
struct CajaColumna {
  const char* caja;
  const char* columna;
};

// The boxes of a screen opened from its menu item (or a dialog of the program's dialogs table, or a
// window a screen's key opens, by its name) by `usuario` in `programa` ("VORTA" or "SELKA"). A
// screen that stores nothing a user types lists no boxes and `guarda = false`.
struct CajasDePantalla {
  const char* item;
  const char* usuario;
  const char* programa;
  bool guarda;
  std::vector<CajaColumna> cajas;
};

// The screens and dialogs of foundation/, shell/, picklists/ and intl/.
const std::vector<CajasDePantalla>& CajasCustodia();
// Those of local/, registry/, repo/, lending/ and trust/.
const std::vector<CajasDePantalla>& CajasLocales();
