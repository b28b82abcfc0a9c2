// The dialogs the program's screens open, each built as its screen builds it: the table the walks
// over every dialog share. A new dialog joins it with one line.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <span>

namespace pruebas {

struct Dialogo {
  const char* nombre;
  // `base`: a screen it may need, the title-typing one.
  std::function<std::unique_ptr<QDialog>(QWidget& base)> cree;
  // A known fault its own change mends, said in one line: the dialog is opened but not judged.
  const char* excepcion = nullptr;
};

std::span<const Dialogo> DialogosDelPrograma();

}  // namespace pruebas
