#include "picklists/FranjaFiltros.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/Cuadricula.h"

FranjaFiltros::FranjaFiltros(plataforma::Cuadricula* grilla, QWidget* padre) : QWidget(padre), grilla_(grilla) {
  QHeaderView* titulos = grilla->horizontalHeader();
  connect(titulos, &QHeaderView::sectionResized, this, &FranjaFiltros::Reubique);
  connect(titulos, &QHeaderView::sectionMoved, this, &FranjaFiltros::Reubique);
  connect(titulos, &QHeaderView::geometriesChanged, this, &FranjaFiltros::Reubique);
  connect(grilla->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FranjaFiltros::Reubique);
  grilla->installEventFilter(this);
  grilla->viewport()->installEventFilter(this);
}

void FranjaFiltros::Agregue(QWidget* caja, int columna) {
  caja->setParent(this);
  cajas_.emplace_back(caja, columna);
  setFixedHeight(std::max(minimumHeight(), caja->sizeHint().height()));
  Reubique();
}

// Each box from its column's left edge, as wide as the column, in the strip's own coordinates.
void FranjaFiltros::Reubique() {
  for (const auto& [caja, columna] : cajas_) {
    const QPoint izquierda =
        grilla_->viewport()->mapTo(window(), QPoint(grilla_->columnViewportPosition(columna), 0));
    const int x = izquierda.x() - mapTo(window(), QPoint(0, 0)).x();
    caja->setGeometry(x, 0, grilla_->columnWidth(columna), height());
    caja->setVisible(!grilla_->isColumnHidden(columna));
  }
}

bool FranjaFiltros::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Resize || evento->type() == QEvent::Move || evento->type() == QEvent::Show)
    Reubique();
  return QWidget::eventFilter(objeto, evento);
}

void FranjaFiltros::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Reubique();
}
