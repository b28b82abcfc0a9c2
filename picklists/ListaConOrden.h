// List grids that sort by heading (the lending screens): the current row painted grey (its cells keep their text
// colours), and a click on a heading that makes it the sort column, drawn bold italic, and sorts
// the rows by the keys the screen gives for it.
#pragma once

#include <QFont>
#include <QObject>
#include <functional>
#include <vector>

#include "platform/ui/Cuadricula.h"

class ListaConOrden : public QObject {
 public:
  using Claves = std::function<std::vector<plataforma::CriterioOrden>(int columna)>;

  // Without keys a heading click sorts by its column alone, ascending.
  explicit ListaConOrden(plataforma::Cuadricula* tabla, Claves claves = {});

  // Column 0 the sort column, as the lists load.
  void MarqueColumnaInicial();
  // After a fill: the first row current and grey.
  void MarquePrimeraFila();
  void OrdenePorColumna(int columna);
  int ColumnaOrden() const { return columnaOrden_; }
  // Run after every sort (the rows moved: colours that follow the rows are laid again).
  std::function<void()> trasOrdenar;

  static const QColor kGris;  // 8421504
  // The sort column's heading: "MS Sans Serif" bold italic.
  static QFont LetraOrden();

 private:
  void PinteFila(int fila, const QColor& fondo);
  void CambieFila(int anterior, int nueva);

  plataforma::Cuadricula* tabla_;
  Claves claves_;
  int columnaOrden_ = 0;
};
