#include "foundation/CETBAR.h"

#include <QToolBar>
#include <QToolButton>

namespace CETBAR {
namespace cetbar_cpp {

const char* const kPlana = "barraPlana";

}  // namespace cetbar_cpp

void AplaneBarra(QToolBar* barra) {
  if (!barra) return;
  barra->setMovable(false);
  barra->setProperty(cetbar_cpp::kPlana, true);
  barra->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
  for (QToolButton* boton : barra->findChildren<QToolButton*>()) boton->setAutoRaise(true);
  barra->update();
}

bool EsBarraPlana(const QToolBar* barra) { return barra && barra->property(cetbar_cpp::kPlana).toBool(); }

}  // namespace CETBAR
