#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>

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

// A child window takes its screen's size hint within the desktop and grows with it; it is never
// made smaller than its contents need: past the desktop, the desktop scrolls to it.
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
  EXPECT_GE(pantalla->width(), 5000);
  EXPECT_GE(pantalla->height(), pantalla->minimumSizeHint().height());
}

// A screen whose hint asks for more than the desktop but needs less opens within the desktop;
// one that needs more opens at what it needs.
TEST(TamanoVentana, VentanaHijaNuncaMasChicaQueSuContenido) {
  QMdiArea escritorio;
  escritorio.resize(900, 600);
  escritorio.show();
  const struct {
    int minimo, hint;
    bool cabe;
  } casos[] = {{300, 20000, true}, {1400, 20000, false}};
  for (const auto& k : casos) {
    auto* pantalla = new QWidget;
    auto* ancho = new Ancho;
    ancho->ancho = k.hint;
    ancho->setMinimumWidth(k.minimo);
    (new QVBoxLayout(pantalla))->addWidget(ancho);
    QMdiSubWindow* marco = escritorio.addSubWindow(pantalla);
    marco->show();
    AjusteAlContenido(marco);
    EXPECT_GE(pantalla->width(), k.minimo) << k.minimo;
    EXPECT_EQ(marco->width() <= escritorio.viewport()->width(), k.cabe) << k.minimo;
    marco->close();
  }
}

// The main window opens over the screen's free area, its desktop scrolling to what stands out.
TEST(TamanoVentana, PrincipalSobreElAreaLibre) {
  QWidget principal;
  auto* escritorio = new QMdiArea(&principal);
  plataforma::AbraPrincipal(&principal, escritorio);
  const QRect libre = principal.screen()->availableGeometry();
  EXPECT_EQ(principal.pos(), libre.topLeft());
  EXPECT_TRUE(libre.contains(QRect(principal.pos(), principal.size())));
  EXPECT_GE(principal.width(), libre.width() * 9 / 10);
  EXPECT_GE(principal.height(), libre.height() * 9 / 10);
  EXPECT_EQ(escritorio->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(escritorio->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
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

// A child window that would stand out of its desktop, left of it or past its right edge, moves
// in whole; one inside stays where it is.
TEST(TamanoVentana, VentanaHijaEntraEnElEscritorio) {
  QMdiArea escritorio;
  escritorio.resize(900, 500);
  escritorio.show();
  auto* pantalla = new QWidget;
  (new QVBoxLayout(pantalla))->addWidget(new QLineEdit(pantalla));
  QMdiSubWindow* marco = escritorio.addSubWindow(pantalla);
  marco->show();
  marco->resize(400, 200);
  const QRect area = escritorio.viewport()->rect();
  for (const QPoint lugar : {QPoint(-84, 0), QPoint(700, 400), QPoint(3, 12)}) {
    marco->move(lugar);
    AjusteAlContenido(marco);
    EXPECT_TRUE(area.contains(marco->geometry())) << lugar.x() << "," << lugar.y();
    if (area.contains(QRect(lugar, marco->size()))) {
      EXPECT_EQ(marco->pos(), lugar);
    }
  }
}

// A dialog opens centred on the main window, whole inside it with its title bar, and wide
// enough for its title; one the program placed keeps its place when that is inside.
TEST(TamanoVentana, DialogoAbreEnteroSobreLaVentanaPrincipal) {
  QWidget principal;
  new QMdiArea(&principal);
  principal.setGeometry(20, 30, 700, 500);
  principal.show();
  QDialog d;
  d.setWindowTitle(QStringLiteral("Validación usuario que autoriza"));
  (new QVBoxLayout(&d))->addWidget(new QLineEdit(&d));
  AjusteAlContenido(&d);
  const int titulo = d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
  QFont letra = QApplication::font("QMdiSubWindowTitleBar");
  letra.setBold(true);
  EXPECT_GT(d.width(), QFontMetrics(letra).horizontalAdvance(d.windowTitle()) + 4 * titulo);
  const QRect marco(d.pos(), d.size() + QSize(0, titulo));
  EXPECT_TRUE(principal.frameGeometry().contains(marco));
  EXPECT_LE(std::abs(marco.center().x() - principal.frameGeometry().center().x()), 10);  // the frame's borders
  QDialog puesto;
  (new QVBoxLayout(&puesto))->addWidget(new QLineEdit(&puesto));
  puesto.move(50, 60);
  AjusteAlContenido(&puesto);
  EXPECT_EQ(puesto.pos(), QPoint(50, 60));
  puesto.move(-300, 5000);
  AjusteAlContenido(&puesto);
  EXPECT_TRUE(principal.frameGeometry().contains(QRect(puesto.pos(), puesto.size())));
}

// A dialog that opens as wide as the screen lets it keeps that width once shown, however often
// what it shows grows: whole over the main window that opened over the screen.
TEST(TamanoVentana, DialogoAnchoNoCreceAlMostrarse) {
  QWidget principal;
  plataforma::AbraPrincipal(&principal, new QMdiArea(&principal));
  principal.show();
  QDialog d;
  auto* ancho = new Ancho;
  ancho->ancho = 20000;
  (new QVBoxLayout(&d))->addWidget(ancho);
  AjusteAlContenido(&d);
  CrezcaConContenido(&d);
  d.show();
  Procese();
  const int abierta = d.width();
  for (int vez = 1; vez <= 2; ++vez) {
    ancho->ancho += 1;
    ancho->updateGeometry();
    Procese();
    EXPECT_EQ(d.width(), abierta) << vez;
    EXPECT_TRUE(principal.frameGeometry().contains(d.frameGeometry())) << vez;
  }
}

}  // namespace tamano_ventana_test_cpp
