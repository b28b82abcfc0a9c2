#include "foundation/CETBAR.h"

#include <QToolBar>
#include <QToolButton>

namespace CETBAR {
namespace {

const char* const kPlana = "barraPlana";

}  // namespace

void AplaneBarra(QToolBar* barra) {
  if (!barra) return;
  barra->setMovable(false);
  barra->setProperty(kPlana, true);
  barra->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
  for (QToolButton* boton : barra->findChildren<QToolButton*>()) boton->setAutoRaise(true);
  barra->update();
}

bool EsBarraPlana(const QToolBar* barra) { return barra && barra->property(kPlana).toBool(); }

}  // namespace CETBAR
