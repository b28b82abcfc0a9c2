#include "picklists/ListaConOrden.h"

const QColor ListaConOrden::kGris(128, 128, 128);

QFont ListaConOrden::LetraOrden() {
  QFont letra(QStringLiteral("MS Sans Serif"));
  letra.setBold(true);
  letra.setItalic(true);
  return letra;
}

ListaConOrden::ListaConOrden(plataforma::Cuadricula* tabla, Claves claves)
    : QObject(tabla), tabla_(tabla), claves_(std::move(claves)) {
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, &ListaConOrden::CambieFila);
  connect(tabla, &plataforma::Cuadricula::ClicEn, this, [this](plataforma::ZonaCuadricula zona, int, int columna) {
    if (zona == plataforma::kZonaTitulo) OrdenePorColumna(columna);
  });
}

void ListaConOrden::MarqueColumnaInicial() {
  columnaOrden_ = 0;
  tabla_->FijeLetraTitulo(0, LetraOrden());
}

void ListaConOrden::MarquePrimeraFila() {
  if (tabla_->CantidadFilas() == 0) return;
  tabla_->FijeFilaActual(0, 0);
  PinteFila(0, kGris);
}

// Only the background changes: a cell's text colour stays as the screen set it.
void ListaConOrden::PinteFila(int fila, const QColor& fondo) {
  plataforma::ModeloCuadricula& m = tabla_->Modelo();
  for (int c = 0; c < tabla_->CantidadColumnas(); ++c) {
    const QVariant letra = m.data(m.index(fila, c), Qt::ForegroundRole);
    m.FijeColor(fila, c, fondo, letra.isValid() ? letra.value<QColor>() : QColor());
  }
}

void ListaConOrden::CambieFila(int anterior, int nueva) {
  if (anterior >= 0 && anterior < tabla_->CantidadFilas()) PinteFila(anterior, QColor());
  if (nueva >= 0) PinteFila(nueva, kGris);
}

void ListaConOrden::OrdenePorColumna(int columna) {
  const int actual = tabla_->FilaActual();
  if (actual >= 0) PinteFila(actual, QColor());
  tabla_->FijeLetraTitulo(columnaOrden_, QFont());
  columnaOrden_ = columna;
  tabla_->FijeLetraTitulo(columna, LetraOrden());
  tabla_->Ordene(claves_ ? claves_(columna) : std::vector<plataforma::CriterioOrden>{{columna, true}});
  if (trasOrdenar) trasOrdenar();
  const int nueva = tabla_->FilaActual();
  if (nueva >= 0) {
    PinteFila(nueva, kGris);
    tabla_->MuestreCelda(nueva, std::max(tabla_->ColumnaActual(), 0));
  }
}
