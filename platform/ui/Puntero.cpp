#include "platform/ui/Puntero.h"

#include <QApplication>
#include <QGuiApplication>

namespace plataforma {
namespace puntero_cpp {
int gPuntero = vbDefault;
}  // namespace puntero_cpp

int PunteroActual() { return puntero_cpp::gPuntero; }

void FijePuntero(int puntero) {
  if (puntero == puntero_cpp::gPuntero) return;
  if (puntero_cpp::gPuntero != vbDefault && QGuiApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  puntero_cpp::gPuntero = puntero;
  if (puntero == vbHourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (puntero == vbArrow)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

}  // namespace plataforma
