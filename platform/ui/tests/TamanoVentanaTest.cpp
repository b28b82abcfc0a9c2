#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/TamanoVentana.h"

namespace tamano_ventana_test_cpp {

using plataforma::AjusteAlContenido;
using plataforma::CrezcaConContenido;

// A box 500 wide over a frame 300 high that starts hidden, as a screen whose frames appear.
struct Contenido {
  explicit Contenido(QWidget& forma) {
    auto* v = new QVBoxLayout(&forma);
    caja = new QLineEdit(&forma);
    caja->setMinimumWidth(500);
    marco = new QGroupBox(QStringLiteral("Depositante que recibe los valores"), &forma);
    marco->setMinimumHeight(300);
    v->addWidget(caja);
    v->addWidget(marco);
    marco->hide();
  }
  QLineEdit* caja;
  QGroupBox* marco;
};

// A control that asks for more width than it needs at least, as a grid with many columns does.
class Ancho : public QWidget {
 public:
  QSize sizeHint() const override { return {ancho, 10}; }
  QSize minimumSizeHint() const override { return {10, 10}; }
  int ancho = 10;
};

void Procese() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A dialog given a small size opens at its layout's size and grows when a frame appears or a
// box widens, never beyond the screen.
TEST(TamanoVentana, DialogoAbreConSuContenidoYCreceConEl) {
  QDialog d;
  Contenido c(d);
  d.resize(100, 50);
  AjusteAlContenido(&d);
  EXPECT_GE(d.width(), 500);
  EXPECT_LT(d.height(), 300);
  CrezcaConContenido(&d);
  CrezcaConContenido(&d);  // a second call adds no second watcher
  d.show();
  c.marco->show();
  Procese();
  EXPECT_GE(d.height(), 300);
  const QSize antes = d.size();
  auto* ancho = new Ancho;
  d.layout()->addWidget(ancho);
  ancho->ancho = 20000;
  ancho->updateGeometry();
  Procese();
  EXPECT_LE(d.width(), d.screen()->availableGeometry().width());
  EXPECT_GT(d.width(), antes.width());
}

// A dialog whose contents ask for more than the screen opens within it with its title bar:
// its frame's room is kept below the screen's free height.
TEST(TamanoVentana, DialogoAltoDejaSitioASuTitulo) {
  QDialog d;
  auto* v = new QVBoxLayout(&d);
  auto* alto = new QWidget(&d);
  alto->setMinimumHeight(100);
  v->addWidget(alto);
  alto->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  d.resize(100, 20000);
  AjusteAlContenido(&d);
  const int titulo = d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
  EXPECT_GT(titulo, 0);
  EXPECT_LE(d.height() + titulo, d.screen()->availableGeometry().height());
  EXPECT_GE(d.height(), 100);
}

// A child window takes its screen's size hint within the desktop and grows with it.
TEST(TamanoVentana, VentanaHijaDentroDelEscritorio) {
  QMdiArea escritorio;
  escritorio.resize(900, 700);
  escritorio.show();
  auto* pantalla = new QWidget;
  Contenido c(*pantalla);
  QMdiSubWindow* marco = escritorio.addSubWindow(pantalla);
  marco->show();
  marco->resize(120, 80);
  AjusteAlContenido(marco);
  CrezcaConContenido(marco, pantalla);
  EXPECT_GE(pantalla->width(), 500);
  c.marco->show();
  Procese();
  EXPECT_GE(pantalla->height(), 300);
  c.caja->setMinimumWidth(5000);
  Procese();
  EXPECT_LE(marco->width(), escritorio.viewport()->width());
}

// A narrow screen with a long title opens wide enough to show the title whole, within the desktop.
TEST(TamanoVentana, VentanaHijaMuestraSuTituloEntero) {
  QMdiArea escritorio;
  escritorio.resize(1200, 700);
  escritorio.show();
  auto* pantalla = new QWidget;
  pantalla->setWindowTitle(QStringLiteral("Detalle de pago de dividendos en participaciones (Fondos cerrados)"));
  (new QVBoxLayout(pantalla))->addWidget(new QLineEdit(pantalla));
  QMdiSubWindow* marco = escritorio.addSubWindow(pantalla);
  marco->show();
  AjusteAlContenido(marco);
  EXPECT_GT(marco->width(), marco->fontMetrics().horizontalAdvance(pantalla->windowTitle()));
  pantalla->setWindowTitle(pantalla->windowTitle().repeated(10));
  AjusteAlContenido(marco);
  EXPECT_LE(marco->width(), escritorio.viewport()->width());
}

}  // namespace tamano_ventana_test_cpp
