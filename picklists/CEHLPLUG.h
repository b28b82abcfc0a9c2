// Custody places. Its two filters exclude each other: the code lists the places from that code
// on, the name those whose name contains it.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPLUG : public FormaAyuda {
 public:
  explicit CEHLPLUG(QWidget* padre = nullptr);
};
