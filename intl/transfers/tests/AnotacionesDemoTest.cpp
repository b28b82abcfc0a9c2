// Annotations on the demo data of the embedded server: the real login form, rights and main
// window; the screens are opened from their menu items and their dialogs driven as a broker would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <set>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Busqueda.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CIMAANOT.h"
#include "intl/transfers/CIMADEAN.h"
#include "intl/transfers/CIMAMOAN.h"
#include "intl/transfers/CIPRDEMA.h"
#include "intl/transfers/CIPRTAMA.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace anotaciones_demo_test_cpp {

class AnotacionesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCIMAANOT", AbridoresMenu::VentanaNueva<CIMAANOT>());
    AbridoresMenu::Registre("mnuCIMAMOAN", AbridoresMenu::VentanaNueva<CIMAMOAN>());
  }
  static void Pulse(plataforma::BarraHerramientas* barra, const char* clave) {
    barra->Boton(QString::fromLatin1(clave))->trigger();
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static int Fila(const plataforma::Cuadricula& g, int columna, const QString& valor) {
    for (int f = 0; f < g.CantidadFilas(); ++f)
      if (g.Texto(f, columna).trimmed() == valor) return f;
    return -1;
  }
  static QString Valor(const QString& sql) {
    ModUtil::EjecuteSql(sql);
    const QString v = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    return v;
  }
};

TEST_F(AnotacionesDemo, CorredorAnotaYMueveUnaAnotacion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* a = AbraDelMenu<CIMAANOT>("mnuCIMAANOT");
  ASSERT_NE(a, nullptr);
  // Only ALDEB's own annotations, listed on opening.
  std::set<QString> numeros, depositantes;
  for (int f = 0; f < a->Anotaciones->CantidadFilas(); ++f) {
    numeros.insert(a->Anotaciones->Texto(f, 0).trimmed());
    depositantes.insert(a->Anotaciones->Texto(f, 3).trimmed() + "/" + a->Anotaciones->Texto(f, 4).trimmed());
  }
  EXPECT_EQ(numeros, (std::set<QString>{"1", "2", "3", "5"}));
  EXPECT_EQ(depositantes, (std::set<QString>{"ALDEB/ALDEB"}));

  // A new annotation: type 060, both pairs the broker's own.
  Pulse(a->BarraMenu, "agregar");
  EXPECT_EQ(a->txTipo_anotacion->text(), "060");
  a->txComentario->setText(QStringLiteral("GARANTIA DE PRUEBA"));
  Pulse(a->BarraMenu, "grabar");
  EXPECT_EQ(a->Pantalla.modo, "X");
  Pulse(a->BarraMenu, "buscar");
  Pulse(a->BarraMenu, "buscar");
  const int nueva = Fila(*a->Anotaciones, 0, QStringLiteral("8"));  // BOREA's annotation is 7
  ASSERT_GE(nueva, 0);
  EXPECT_EQ(a->Anotaciones->Texto(nueva, 5).trimmed(), "I");

  // Its detail: an operation at the second custodian, chosen from the custody list; the own
  // account is refused, the client's account is annotated.
  modales_.Guione("CICDOPECUS", [](QDialog& d) {
    auto& l = static_cast<CICDOPECUS&>(d);
    l.show();
    Pulse(l.BarraMenu(), "buscar");
    const int fila = Fila(*l.Cuadricula(), 3, QStringLiteral("202600001202"));
    EXPECT_GE(fila, 0);
    l.Cuadricula()->FijeFilaActual(fila, 0);
    Pulse(l.BarraMenu(), "escoger");
    return l.result();
  });
  modales_.Guione("CIMADEAN", [this](QDialog& d) {
    auto& p = static_cast<CIMADEAN&>(d);
    EXPECT_EQ(p.windowTitle(), "Valores asociados a la anotación número 8");
    EXPECT_EQ(p.Operaciones->CantidadFilas(), 0);
    Pulse(p.BarraMenu, "agregar");
    p.findChild<EtiquetaClic*>(QStringLiteral("etOperacion"))->alClic();
    EXPECT_EQ(p.txOperacion->text(), "202600001202");
    EXPECT_EQ(p.txCliente->text(), "000631");
    p.txCliente->setText(QStringLiteral("0"));
    Salga(p.txCliente);
    EXPECT_EQ(mensajes_.Textos().back(),
              "Cuenta seleccionada no es cuenta de terceros, no se permite realizar la anotación");
    EXPECT_EQ(p.txCliente->text(), "");
    p.txCliente->setText(QStringLiteral("631"));
    Salga(p.txCliente);
    EXPECT_EQ(p.txCliente->text(), "000631");
    p.txFacial->setText(QStringLiteral("1000"));
    Pulse(p.BarraMenu, "grabar");
    EXPECT_EQ(p.Pantalla.modo, "X");
    return 0;
  });
  a->Anotaciones->FijeFilaActual(nueva, 0);
  const std::size_t cajas = mensajes_.Cajas().size();
  Pulse(a->BarraMenu, "detalle");
  EXPECT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(Valor("select facial_anotado from custodia..INT_CUSTODIA where operacion='202600001202'"), "1000.00");

  // A debit movement takes part of annotation 3's custody holding.
  auto* m = AbraDelMenu<CIMAMOAN>("mnuCIMAMOAN");
  ASSERT_NE(m, nullptr);
  Pulse(m->BarraMenu, "agregar");
  m->txComentario->setText(QStringLiteral("RETIRO DE PRUEBA"));
  Pulse(m->BarraMenu, "grabar");
  Pulse(m->BarraMenu, "buscar");
  const int mov = Fila(*m->Movimientos, 0, QStringLiteral("4"));
  ASSERT_GE(mov, 0);
  EXPECT_EQ(m->Movimientos->Texto(mov, 2).trimmed(), "D");
  EXPECT_LT(Fila(*m->Movimientos, 0, QStringLiteral("3")), 0);  // DEPAL's

  modales_.Guione("CIPRTAMA", [](QDialog& d) {
    auto& t = static_cast<CIPRTAMA&>(d);
    t.txOperacion->setText(QStringLiteral("202600001201"));
    Salga(t.txOperacion);
    EXPECT_EQ(t.Titulos->CantidadFilas(), 3);
    const int fila = Fila(*t.Titulos, CIPRTAMA::kTitulo, QString());
    EXPECT_GE(fila, 0);
    EXPECT_EQ(t.Titulos->Texto(fila, CIPRTAMA::kAnotado), "20000.00");
    auto& modelo = t.Titulos->Modelo();
    EXPECT_TRUE(modelo.setData(modelo.index(fila, CIPRTAMA::kMovimiento), QStringLiteral("4000"), Qt::EditRole));
    EXPECT_EQ(t.Titulos->Texto(fila, CIPRTAMA::kSaldo), "16000.00");
    Pulse(t.Menu, "confirmar");
    EXPECT_EQ(t.Titulos->CantidadFilas(), 0);
    return 0;
  });
  int lineas = -1;
  QString monto;
  modales_.Guione("CIPRDEMA", [&](QDialog& d) {
    auto& s = static_cast<CIPRDEMA&>(d);
    EXPECT_EQ(s.Valores->CantidadFilas(), 0);
    Pulse(s.Menu, "agregar");
    lineas = s.Valores->CantidadFilas();
    monto = s.Valores->Texto(0, 7).trimmed();
    return 0;
  });
  m->Movimientos->FijeFilaActual(mov, 0);
  Pulse(m->BarraMenu, "detalle");
  EXPECT_EQ(lineas, 1);
  EXPECT_EQ(monto, "4000.00");
  EXPECT_EQ(Valor("select facial_anotado from custodia..INT_CUSTODIA where operacion='202600001201'"), "16000.00");
  EXPECT_EQ(mensajes_.Cajas().size(), cajas + 1);
}

// Two windows change the same annotation: the second save is refused in a sentence, and a note
// longer than its column is refused as it is typed, never cut when saved.
TEST_F(AnotacionesDemo, DosVentanasGrabanLaMismaAnotacion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* primera = AbraDelMenu<CIMAANOT>("mnuCIMAANOT");
  auto* segunda = AbraDelMenu<CIMAANOT>("mnuCIMAANOT");
  ASSERT_TRUE(primera && segunda);
  for (CIMAANOT* a : {primera, segunda}) {
    a->Anotaciones->FijeFilaActual(Fila(*a->Anotaciones, 0, QStringLiteral("1")), 0);
    Pulse(a->BarraMenu, "modificar");
    ASSERT_EQ(a->Pantalla.modo, "M");
  }
  primera->txComentario->insert(QString(300, QLatin1Char('x')));  // as typed or pasted
  EXPECT_EQ(primera->txComentario->text().size(), 255);
  Pulse(primera->BarraMenu, "grabar");
  EXPECT_EQ(primera->Pantalla.modo, "X");
  EXPECT_EQ(Valor("select datalength(comentario) from custodia..INT_ANOTACION where anotacion=1"), "255");
  const std::size_t cajas = mensajes_.Cajas().size();
  segunda->txComentario->setText(QStringLiteral("OTRA NOTA"));
  Pulse(segunda->BarraMenu, "grabar");
  ASSERT_GT(mensajes_.Cajas().size(), cajas);
  EXPECT_EQ(mensajes_.Cajas()[cajas].texto, "Error: 532\nEl registro fue modificado por otro usuario; vuelva a leerlo");
  EXPECT_EQ(segunda->Pantalla.modo, "M");
  EXPECT_EQ(Valor("select datalength(comentario) from custodia..INT_ANOTACION where anotacion=1"), "255");

  // Its child window closed as the close box or Ctrl+F4 does: asked first, No keeps it.
  auto* hija = qobject_cast<QMdiSubWindow*>(segunda->parentWidget());
  ASSERT_NE(hija, nullptr);
  const std::size_t preguntas = mensajes_.Cajas().size();
  mensajes_.Responda(plataforma::vbNo);
  EXPECT_FALSE(hija->close());
  ASSERT_EQ(mensajes_.Cajas().size(), preguntas + 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Perderá los cambios realizados, ¿desea abandonar este programa?");
  EXPECT_EQ(segunda->txComentario->text(), "OTRA NOTA");
  mensajes_.Responda(plataforma::vbYes);
  EXPECT_TRUE(hija->close());
}

}  // namespace anotaciones_demo_test_cpp
