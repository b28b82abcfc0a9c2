#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "testing/ServiciosGuionados.h"

namespace cereport_test_cpp {

struct VisorDePrueba : ::testing::Test {
  VisorDePrueba() { CEREPORT::Descargue(); }
  ~VisorDePrueba() override { CEREPORT::Descargue(); }
  CEREPORT& Visor() { return CEREPORT::Cargue(); }
  void Escriba(int n, int largo) {
    for (int i = 0; i < n; ++i) CERUTINA::EscribaLinea(QString(largo, QLatin1Char('x')), "PANTALLA");
  }
  QString Posicion() { return Visor().Control->text(); }
};

TEST_F(VisorDePrueba, PaginasSegunElLargoDeLasLineas) {
  const struct {
    int lineas, largo;
    std::vector<int> paginas;
  } casos[] = {{200, 81, {90, 90, 20}}, {200, 80, {60, 60, 60, 20}}};
  for (const auto& c : casos) {
    CEREPORT::Descargue();
    Escriba(c.lineas, c.largo);
    std::vector<int> paginas;
    for (int p = 0; p < Visor().CantidadPaginas(); ++p) paginas.push_back(Visor().LineasPagina(p));
    EXPECT_EQ(paginas, c.paginas) << c.largo;
  }
}

// Page texts character for character, over pages of both sizes, short and long lines, empty
// lines and accents, through the box and straight in: each line with its CR LF, a page closed
// by the line that reaches its capacity.
TEST_F(VisorDePrueba, TextoDeLasPaginasLineaPorLinea) {
  const QString acentos = QStringLiteral("PÁGINA Ñ º");
  std::vector<QString> lineas;
  for (int i = 0; i < 400; ++i) {
    const int largos[] = {0, 7, 80, 81, 180};
    QString linea(largos[i * 7 % 5], QChar(u'A' + i % 26));
    if (i % 13 == 0) linea += acentos;
    lineas.push_back(linea);
  }
  std::vector<QString> esperadas(1);
  int enPagina = 0;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i % 2 == 0)
      Visor().AgregueLinea(lineas[i]);
    else
      Visor().Linea->setText(lineas[i]);
    esperadas.back() += lineas[i] + QStringLiteral("\r\n");
    if (++enPagina >= (lineas[i].size() > 80 ? 90 : 60)) {
      esperadas.emplace_back();
      enPagina = 0;
    }
  }
  ASSERT_EQ(Visor().CantidadPaginas(), static_cast<int>(esperadas.size()));
  for (int p = 0; p < Visor().CantidadPaginas(); ++p) EXPECT_EQ(Visor().TextoPagina(p), esperadas[p]) << p;
}

// A report of wide lines opens wide enough to show them whole, within the screen; one of
// narrow lines keeps the viewer's own width.
TEST_F(VisorDePrueba, AbreTanAnchoComoSusLineas) {
  for (const int largo : {20, 110, 400}) {
    CEREPORT::Descargue();
    Escriba(3, largo);
    Visor().resize(300, 300);
    Visor().show();
    QCoreApplication::processEvents();
    const int libre = Visor().screen()->availableGeometry().width();
    const int ancho = Visor().Texto->fontMetrics().horizontalAdvance(QString(largo, QLatin1Char('x')));
    EXPECT_GE(Visor().width(), std::min(ancho, libre)) << largo;
    EXPECT_LE(Visor().width(), std::max(300, libre)) << largo;
    if (ancho < libre - 100) EXPECT_FALSE(Visor().Texto->horizontalScrollBar()->isVisible()) << largo;
  }
}

TEST_F(VisorDePrueba, LineaCortaTerminaUnaPaginaLarga) {
  Escriba(70, 100);
  Visor().Linea->setText(QStringLiteral("corta"));  // the box a report writes into
  EXPECT_EQ(Visor().CantidadPaginas(), 2);
  EXPECT_EQ(Visor().LineasPagina(0), 71);
  EXPECT_TRUE(Visor().TextoPagina(0).endsWith(QStringLiteral("corta\r\n")));
  EXPECT_EQ(Visor().Linea->text(), QStringLiteral("##"));
}

TEST_F(VisorDePrueba, PaginaFinalVaciaSeQuitaAlMostrar) {
  Escriba(60, 10);
  EXPECT_EQ(Visor().CantidadPaginas(), 2);
  EXPECT_EQ(Posicion(), QStringLiteral("Página 1/2"));
  Visor().show();
  EXPECT_EQ(Visor().CantidadPaginas(), 1);
  EXPECT_EQ(Posicion(), QStringLiteral("Página 1/1"));
}

TEST_F(VisorDePrueba, Navegacion) {
  pruebas::MensajesGuionados mensajes;
  Escriba(150, 10);  // three pages
  Visor().show();
  Visor().Atras->click();
  Visor().Avanza->click();
  EXPECT_EQ(Posicion(), QStringLiteral("Página 2/3"));
  Visor().Final->click();
  Visor().Avanza->click();
  Visor().Inicio->click();
  EXPECT_EQ(Posicion(), QStringLiteral("Página 1/3"));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{QStringLiteral("Primera Página"),
                                                     QStringLiteral("Ultima Página")}));
  for (const char* pagina : {"0", "4", ""}) {
    Visor().PagIrA->setText(QString::fromLatin1(pagina));
    Visor().IrA->click();
    EXPECT_EQ(Visor().PaginaMostrada(), 0) << pagina;
  }
  Visor().PagIrA->setText(QStringLiteral("3"));
  Visor().IrA->click();
  EXPECT_EQ(Posicion(), QStringLiteral("Página 3/3"));
  EXPECT_EQ(Visor().Texto->toPlainText().count(QLatin1Char('\n')), 30);
}

TEST_F(VisorDePrueba, ZoomCiclicoSeAplicaAlCambiarDePagina) {
  Escriba(70, 10);
  Visor().show();
  std::vector<int> tamanos;
  for (int i = 0; i < 6; ++i) {
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Visor().Texto->viewport(), &doble);
    tamanos.push_back(Visor().Texto->font().pointSize());
  }
  EXPECT_EQ(tamanos, (std::vector<int>{8, 11, 18, 26, 72, 8}));
  Visor().Final->click();
  EXPECT_EQ(Visor().Texto->font().pointSize(), 8);
}

TEST_F(VisorDePrueba, PaginaAIrSoloAceptaDigitos) {
  pruebas::MensajesGuionados mensajes;
  Visor().show();
  for (const QString& t : {QStringLiteral("a"), QStringLiteral("3"), QStringLiteral(".")}) {
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, t);
    QCoreApplication::sendEvent(Visor().PagIrA, &tecla);
  }
  EXPECT_EQ(Visor().PagIrA->text(), QStringLiteral("3"));
}

}  // namespace cereport_test_cpp
