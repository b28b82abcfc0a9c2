// Motives for rejecting a delivery.
#pragma once

#include "picklists/FormaAyuda.h"

class CEHLPDEVTID : public FormaAyuda {
 public:
  explicit CEHLPDEVTID(QWidget* padre = nullptr);
};
