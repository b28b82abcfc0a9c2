#include "platform/ui/BarraEstado.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace plataforma {

BarraEstado::BarraEstado(int paneles, QWidget* padre) : QStatusBar(padre) {
  for (int i = 0; i < paneles; ++i) AgreguePanel();
}

int BarraEstado::AgreguePanel(const QString& texto, int anchoMinimo) {
  auto* panel = new QLabel(texto, this);
  panel->setObjectName(QStringLiteral("Panel%1").arg(paneles_.size() + 1));
  panel->setMinimumWidth(anchoMinimo);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The first panel takes the free room, as the message panel of every screen.
  addPermanentWidget(panel, paneles_.empty() ? 1 : 0);
  paneles_.push_back(panel);
  return CantidadPaneles();
}

QLabel* BarraEstado::Panel(int panel) const {
  return panel >= 1 && panel <= CantidadPaneles() ? paneles_[static_cast<std::size_t>(panel - 1)]
                                                  : nullptr;
}

QString BarraEstado::TextoPanel(int panel) const {
  const QLabel* etiqueta = Panel(panel);
  return etiqueta ? etiqueta->text() : QString();
}

void BarraEstado::FijeTextoPanel(int panel, const QString& texto) {
  if (QLabel* etiqueta = Panel(panel)) etiqueta->setText(texto);
}

BarraEstado* AgregueBarraAvisos(QWidget* ventana) {
  auto* barra = new BarraEstado(1, ventana);
  barra->setObjectName(QStringLiteral("BarraEstado"));
  barra->setSizeGripEnabled(false);
  if (auto* columna = qobject_cast<QBoxLayout*>(ventana->layout()))
    columna->addWidget(barra);
  else if (auto* rejilla = qobject_cast<QGridLayout*>(ventana->layout()))
    rejilla->addWidget(barra, rejilla->rowCount(), 0, 1, std::max(1, rejilla->columnCount()));
  return barra;
}

}  // namespace plataforma
