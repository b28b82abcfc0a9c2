// The detailed shareholder book: the book's own query, and the note that explains both marks. No menu item shows it.
#pragma once

#include "registry/reports/LibroRegistro.h"

class CIINLIAC : public LibroRegistro {
 public:
  explicit CIINLIAC(QWidget* padre = nullptr);
};
