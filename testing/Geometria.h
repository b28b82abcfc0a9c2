// Where widgets sit once their window is laid out, for tests that check what a user sees: a
// label beside its box, two widgets that do not cover each other, a widget inside its window.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QRect>
#include <QTableView>
#include <QWidget>

namespace pruebas {

// Shows the window offscreen at its opening size and lets the layouts settle.
inline void Disponga(QWidget& ventana) {
  ventana.show();
  if (ventana.layout()) ventana.layout()->activate();
  QApplication::processEvents();
}

// The widget's rectangle in its window's coordinates.
inline QRect EnVentana(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

inline bool SeSolapan(const QWidget* a, const QWidget* b) { return EnVentana(a).intersects(EnVentana(b)); }

// The label stands on the box's left, in the same row, without covering it.
inline bool AlLado(const QWidget* etiqueta, const QWidget* caja) {
  const QRect e = EnVentana(etiqueta), c = EnVentana(caja);
  return e.right() < c.left() && e.top() < c.bottom() && c.top() < e.bottom();
}

// The widget lies whole inside its window.
inline bool DentroDeVentana(const QWidget* w) { return w->window()->rect().contains(EnVentana(w)); }

// The label that names the box (its buddy); null when none does.
inline const QLabel* Rotulo(const QWidget& ventana, const QWidget* caja) {
  for (const QLabel* l : ventana.findChildren<QLabel*>())
    if (l->buddy() == caja) return l;
  return nullptr;
}

// The column lies whole inside the grid's visible area, without scrolling.
inline bool ColumnaALaVista(const QTableView& grilla, int columna) {
  const int izquierda = grilla.columnViewportPosition(columna);
  return izquierda >= 0 && izquierda + grilla.columnWidth(columna) <= grilla.viewport()->width();
}

}  // namespace pruebas
