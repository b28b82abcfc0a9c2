// The filter boxes of a list that stand each over the grid column it filters: a strip above the
// grid whose boxes take their column's left edge and width, and follow it when a column is
// resized or moved, the grid scrolls sideways or the window changes size.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

namespace plataforma {
class Cuadricula;
}

class FranjaFiltros : public QWidget {
 public:
  FranjaFiltros(plataforma::Cuadricula* grilla, QWidget* padre);
  // `caja` goes over grid column `columna`.
  void Agregue(QWidget* caja, int columna);
  void Reubique();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  plataforma::Cuadricula* grilla_;
  std::vector<std::pair<QWidget*, int>> cajas_;
};
