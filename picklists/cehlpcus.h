// Custodies in force with their sub-custodies; the accepted row gives all four texts.
#pragma once

#include "picklists/FormaAyuda.h"

class cehlpcus : public FormaAyuda {
 public:
  explicit cehlpcus(QWidget* padre = nullptr);

  // The list shown modally with its four texts emptied first; true when a custody was chosen
  // (gCustodiaAyuda holds it).
  static bool Escoja(QWidget* padre);
};
