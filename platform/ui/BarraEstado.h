// A status bar of text panels, numbered from 1 as the screens name them.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

namespace plataforma {

class BarraEstado : public QStatusBar {
  Q_OBJECT
 public:
  explicit BarraEstado(int paneles = 1, QWidget* padre = nullptr);

  int AgreguePanel(const QString& texto = QString(), int anchoMinimo = 0);  // answers its number
  int CantidadPaneles() const { return static_cast<int>(paneles_.size()); }
  QString TextoPanel(int panel) const;        // empty for a panel that does not exist
  void FijeTextoPanel(int panel, const QString& texto);  // ignored for one that does not exist

 private:
  QLabel* Panel(int panel) const;
  std::vector<QLabel*> paneles_;
};

// A one-panel bar named "BarraEstado" added at the foot of the window's own layout (a column, or
// a new last row of a grid), where the window tells how its last job ended.
BarraEstado* AgregueBarraAvisos(QWidget* ventana);

}  // namespace plataforma
