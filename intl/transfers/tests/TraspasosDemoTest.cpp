// Direct transfers on the demo data of the embedded server, opened from the main window's menu:
// a broker includes one, gives its detail and closes it under its manager; the receiver gives
// everything to one client and accepts it under its own manager; titles go into a regional
// transfer by operation.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <set>

#include "foundation/Funciones_Varias_Campos.h"
#include "intl/transfers/CIMADETR.h"
#include "intl/transfers/CIMADTRE.h"
#include "intl/transfers/CIMATRADIR.h"
#include "intl/transfers/CIPRASUC.h"
#include "intl/transfers/CIPRTDAT.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/GeUsuMan.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace traspasos_demo_test_cpp {

// The number the server gives the next transfer of the demo data.
const QString kNuevo = QStringLiteral("23");

class TraspasosDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva<CIMATRADIR>());
  }
  static void Pulse(plataforma::BarraHerramientas* barra, const char* clave) {
    barra->Boton(QString::fromLatin1(clave))->trigger();
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  // Every transfer number listed by an empty search.
  static std::set<QString> BusqueTodo(CIMATRADIR& p) {
    Pulse(p.BarraMenu, "buscar");
    Pulse(p.BarraMenu, "buscar");
    std::set<QString> numeros;
    for (int f = 0; f < p.Traspasos->CantidadFilas(); ++f) numeros.insert(p.Traspasos->Texto(f, 0).trimmed());
    return numeros;
  }
  static int Fila(const plataforma::Cuadricula& g, int columna, const QString& valor) {
    for (int f = 0; f < g.CantidadFilas(); ++f)
      if (g.Texto(f, columna).trimmed() == valor) return f;
    return -1;
  }
  // The manager's real authorisation, password included.
  void Autorice(const char* usuario) {
    modales_.Guione("GeUsuMan", [usuario](QDialog& d) {
      auto& g = static_cast<GeUsuMan&>(d);
      g.txtusuario->setText(QString::fromLatin1(usuario));
      g.txtpassword->setText(QStringLiteral("clave1"));
      g.ProceseBoton(QStringLiteral("aceptar"));
      return g.result();
    });
  }
  // Selects the row of transfer `numero` alone and presses `clave`.
  void Aplique(CIMATRADIR& p, const QString& numero, const char* clave) {
    const int fila = Fila(*p.Traspasos, 0, numero);
    ASSERT_GE(fila, 0);
    p.Traspasos->DeseleccioneTodo();
    p.Traspasos->SeleccioneFilas(fila, fila);
    p.Traspasos->FijeFilaActual(fila);
    Pulse(p.BarraMenu, clave);
  }
  QString Estado(CIMATRADIR& p, const QString& numero) {
    BusqueTodo(p);
    const int fila = Fila(*p.Traspasos, 0, numero);
    return fila < 0 ? QString() : p.Traspasos->Texto(fila, 4).trimmed();
  }
};

TEST_F(TraspasosDemo, DeLaInclusionALaAceptacion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  CIMATRADIR* p = AbraDelMenu<CIMATRADIR>("mnuCIMATRDI");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(BusqueTodo(*p), (std::set<QString>{"1", "3", "4", "5", "6", "8", "10", "20", "21", "22"}));

  // A new transfer of shares to BOREA with a motive.
  Pulse(p->BarraMenu, "agregar");
  p->txDep_rec->setText(QStringLiteral("BOREA"));
  Salga(p->txDep_rec);
  EXPECT_EQ(p->txSuc_rec->text(), "BOREA");
  p->coOrigen->setCurrentIndex(2);
  p->coMotivo->setCurrentIndex(1);
  Pulse(p->BarraMenu, "grabar");
  EXPECT_EQ(p->Pantalla.modo, "X");
  EXPECT_EQ(BusqueTodo(*p).count(kNuevo), 1u);

  // Its operation, chosen from the custody operations with a balance.
  modales_.Guione("CICDOPECUS", [](QDialog& d) {
    auto& l = static_cast<CICDOPECUS&>(d);
    l.show();
    l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
    if (l.Cuadricula()->CantidadFilas() == 0) l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
    const int fila = Fila(*l.Cuadricula(), 3, QStringLiteral("202600001100"));
    EXPECT_GE(fila, 0);
    l.Cuadricula()->FijeFilaActual(fila);
    l.BarraMenu()->Boton(QStringLiteral("escoger"))->trigger();
    return l.result();
  });
  int operaciones = -1;
  modales_.Guione("CIMADETR", [&](QDialog& d) {
    auto& det = static_cast<CIMADETR&>(d);
    Pulse(det.BarraMenu, "agregar");
    det.etOperacion->alClic();
    EXPECT_EQ(Funciones_Varias::TextoControl(det.txFacial), "5000.00");
    det.txFacial->setText(QStringLiteral("1500"));
    Pulse(det.BarraMenu, "grabar");
    EXPECT_EQ(det.Pantalla.modo, "X");
    Pulse(det.BarraMenu, "buscar");
    Pulse(det.BarraMenu, "buscar");
    operaciones = det.Cuadricula->CantidadFilas();
    return 0;
  });
  BusqueTodo(*p);
  Aplique(*p, kNuevo, "detalle");
  EXPECT_EQ(operaciones, 1);

  // Closed under the broker's manager.
  mensajes_.Responda(plataforma::vbYes);
  Autorice("GERENTEP");
  Aplique(*p, kNuevo, "aplicar");
  EXPECT_EQ(Estado(*p, kNuevo), "C");

  // The receiver gives everything to one client and accepts under its manager.
  IngreseAlMenu(QStringLiteral("corrbore"));
  p = AbraDelMenu<CIMATRADIR>("mnuCIMATRDI");
  ASSERT_NE(p, nullptr);
  BusqueTodo(*p);
  modales_.Guione("CIPRASUC", [this](QDialog& d) {
    auto& u = static_cast<CIPRASUC&>(d);
    u.txCliente->setText(QStringLiteral("174"));
    Salga(u.txCliente);
    EXPECT_TRUE(u.boAceptar->isEnabled());
    mensajes_.Responda(plataforma::vbYes);
    u.boAceptar->click();
    return u.result();
  });
  Aplique(*p, kNuevo, "uno");
  mensajes_.Responda(plataforma::vbYes);
  Autorice("GERENBOR");
  Aplique(*p, kNuevo, "aplicar");
  EXPECT_EQ(Estado(*p, kNuevo), "A");
  // Only the questions: no refusal from the server on the way.
  const QString aplicar = QStringLiteral("Cerrará todos los traspasos salientes y aceptará los entrantes (a los que "
                                         "tenga acceso de los seleccionados), ¿desea proceder?");
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{aplicar,
                                  "Asignará todas los saldos de operaciones/títulos al cliente [000174], ¿desea proceder?",
                                  aplicar}));
}

// The titles of a regional operation go into an included transfer at once, as far as each is free.
TEST_F(TraspasosDemo, TitulosPorOperacion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  CIMATRADIR* p = AbraDelMenu<CIMATRADIR>("mnuCIMATRDI");
  ASSERT_NE(p, nullptr);
  BusqueTodo(*p);
  modales_.Guione("CIPRTDAT", [](QDialog& d) {
    auto& a = static_cast<CIPRTDAT&>(d);
    a.txOperacion->setText(QStringLiteral("202600001150"));
    Salga(a.txOperacion);
    EXPECT_EQ(a.Titulos->CantidadFilas(), 3);
    Pulse(a.Menu, "todos");
    Pulse(a.Menu, "confirmar");
    EXPECT_EQ(a.Titulos->CantidadFilas(), 0);
    return 0;
  });
  QStringList titulos;
  modales_.Guione("CIMADTRE", [&](QDialog& d) {
    auto& det = static_cast<CIMADTRE&>(d);
    Pulse(det.BarraMenu, "varios");
    for (int f = 0; f < det.Cuadricula->CantidadFilas(); ++f)
      titulos << det.Cuadricula->Texto(f, 3).trimmed() + "=" + det.Cuadricula->Texto(f, 5).trimmed();
    return 0;
  });
  Aplique(*p, QStringLiteral("10"), "detalle");
  // What closed transfers 5 and 21 already send is not offered again: only TD0000000002's free part.
  EXPECT_EQ(titulos, (QStringList{"TD0000000002=20000.00"}));
}

// Included transfer 1 holds lines of one issue, as the details screen asks: the broker changes a
// face and the change reaches the server, no box on the way.
TEST_F(TraspasosDemo, UnFacialDelTraspasoIncluidoCambia) {
  IngreseAlMenu(QStringLiteral("corredor"));
  CIMATRADIR* p = AbraDelMenu<CIMATRADIR>("mnuCIMATRDI");
  ASSERT_NE(p, nullptr);
  BusqueTodo(*p);
  std::string antes, despues;
  modales_.Guione("CIMADETR", [&](QDialog& d) {
    auto& det = static_cast<CIMADETR&>(d);
    const auto faciales = [&det] {
      Pulse(det.BarraMenu, "buscar");
      Pulse(det.BarraMenu, "buscar");
      QStringList t;
      for (int f = 0; f < det.Cuadricula->CantidadFilas(); ++f)
        t << det.Cuadricula->Texto(f, 2).trimmed() + "=" + det.Cuadricula->Texto(f, 7).trimmed();
      return t.join(QLatin1Char(';')).toStdString();
    };
    antes = faciales();
    det.Cuadricula->FijeFilaActual(0);
    Pulse(det.BarraMenu, "modificar");
    EXPECT_EQ(det.Pantalla.modo, "M");
    det.txFacial->setText(QStringLiteral("4000"));
    Pulse(det.BarraMenu, "grabar");
    EXPECT_EQ(det.Pantalla.modo, "X");
    despues = faciales();
    return 0;
  });
  Aplique(*p, QStringLiteral("1"), "detalle");
  EXPECT_EQ(antes, "202600000077=5000.00;202600000147=5000.00");
  EXPECT_EQ(despues, "202600000077=4000.00;202600000147=5000.00");
  EXPECT_TRUE(mensajes_.Textos().empty()) << mensajes_.Textos().front().toStdString();
}

TEST_F(TraspasosDemo, ElEmisorNoTieneElMenu) {
  IngreseAlMenu(QStringLiteral("emisor"));
  QAction* item = principal_->findChild<QAction*>(QStringLiteral("mnuCIMATRDI"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
}

}  // namespace traspasos_demo_test_cpp
