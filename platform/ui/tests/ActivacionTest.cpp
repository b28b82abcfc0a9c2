// The activation event of a screen inside the desktop: once when it opens, again each time
// the user comes back to it from another child window, never while another one is active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/Activacion.h"

namespace activacion_test_cpp {

TEST(Activacion, CadaVezQueSuVentanaHijaSeActiva) {
  QMdiArea escritorio;
  escritorio.show();
  int primera = 0, segunda = 0;
  auto* a = new QWidget;
  plataforma::InstaleActivacion(a, [&] { ++primera; });
  QMdiSubWindow* marcoA = escritorio.addSubWindow(a);
  marcoA->show();
  QApplication::processEvents();
  EXPECT_EQ(primera, 1);
  auto* b = new QWidget;
  plataforma::InstaleActivacion(b, [&] { ++segunda; });
  escritorio.addSubWindow(b)->show();
  escritorio.setActiveSubWindow(escritorio.subWindowList().back());
  QApplication::processEvents();
  EXPECT_EQ(primera, 1);
  EXPECT_EQ(segunda, 1);
  escritorio.setActiveSubWindow(marcoA);
  QApplication::processEvents();
  EXPECT_EQ(primera, 2);
  EXPECT_EQ(segunda, 1);
  // Closed before its queued activation ran: nothing runs on it.
  auto* c = new QWidget;
  c->setAttribute(Qt::WA_DeleteOnClose);
  int tercera = 0;
  plataforma::InstaleActivacion(c, [&] { ++tercera; });
  escritorio.addSubWindow(c)->show();
  c->close();
  QApplication::processEvents();
  EXPECT_EQ(tercera, 0);
}

}  // namespace activacion_test_cpp
