// The twin dialogs that split a distribution line carrying sale offers: how much of it forms a
// new line and how much of the committed part goes with it. They read nothing from the server
// and answer through two value holders: `pNuevo` "0" means that no split was applied.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "intl/assignment/DivisionLinea.h"

class ObjetoGeneral;
class QVBoxLayout;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class FormaDivision : public QDialog {
 public:
  std::int32_t pCantTotal = 0;
  std::int32_t pCantVendido = 0;
  ObjetoGeneral* pNuevo = nullptr;
  ObjetoGeneral* pVendido = nullptr;

  plataforma::Cuadricula* Denominaciones;
  plataforma::BarraHerramientas* Toolbar1;

  // Loads the rows from the members and shows the dialog modally.
  int Muestre();
  // Loads the rows from the members.
  virtual void Cargue();
  void Toolbar1_ButtonClick(const QString& clave);

 protected:
  // `enTitulos`: sizes are titles of one denomination, not amounts.
  FormaDivision(QWidget* padre, bool enTitulos);
  QVBoxLayout* Columna() { return columna_; }

 private:
  void MuestreFilas();
  void Revise(int fila, int columna, const QString& texto, bool& rechazar);

  bool enTitulos_;
  std::unique_ptr<DivisionLinea> division_;
  QVBoxLayout* columna_;
};
