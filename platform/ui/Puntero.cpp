#include "platform/ui/Puntero.h"

#include <QApplication>
#include <QGuiApplication>

namespace plataforma {
namespace {
int gPuntero = vbDefault;
}

int PunteroActual() { return gPuntero; }

void FijePuntero(int puntero) {
  if (puntero == gPuntero) return;
  if (gPuntero != vbDefault && QGuiApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  gPuntero = puntero;
  if (puntero == vbHourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (puntero == vbArrow)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

}  // namespace plataforma
