// The securities already assigned to one movement of annotations, read-only, from the
// movement's listing procedure; "agregar" opens the assignment and lists again after it.
#pragma once

#include <QDialog>
#include <cstdint>

class QToolBar;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIPRDEMA : public QDialog {
 public:
  explicit CIPRDEMA(QWidget* padre = nullptr);

  // The movement; 32 bits: numbers pass 32,767.
  std::int32_t pMov_anotacion = 0;
  // Caption and list of the movement; call once pMov_anotacion is set, before showing.
  void Cargue();

  plataforma::Cuadricula* Valores;
  plataforma::BarraHerramientas* Menu;

 private:
  void Llene();
  void Tecla(const QString& clave);
};
