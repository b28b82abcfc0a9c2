// The receiving side of direct transfers and the transfer report on the demo data of the
// embedded server, opened from the main window's menu: BOREALIS gives a received operation and a
// received title to a client and sees what is assigned and the balance follow, and writes its
// report; the director writes both documents of every transfer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "foundation/Funciones_Varias_Campos.h"
#include "intl/transfers/CIINTRDI.h"
#include "intl/transfers/CIMACLRE.h"
#include "intl/transfers/CIMACLTR.h"
#include "intl/transfers/CIMADETT.h"
#include "intl/transfers/CIMADTRR.h"
#include "intl/transfers/CIMATRADIR.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/LectorLibro.h"

namespace recibidos_demo_test_cpp {

class RecibidosDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva<CIMATRADIR>());
  }
  static void Pulse(plataforma::BarraHerramientas* barra, const char* clave) {
    barra->Boton(QString::fromLatin1(clave))->trigger();
  }
  static int Fila(const plataforma::Cuadricula& g, int columna, const QString& valor) {
    for (int f = 0; f < g.CantidadFilas(); ++f)
      if (g.Texto(f, columna).trimmed() == valor) return f;
    return -1;
  }
  // The transfer screen with transfer `numero` chosen.
  CIMATRADIR* AbraTraspaso(const char* numero) {
    auto* p = AbraDelMenu<CIMATRADIR>(QStringLiteral("mnuCIMATRDI"));
    if (!p) return nullptr;
    Pulse(p->BarraMenu, "buscar");
    Pulse(p->BarraMenu, "buscar");
    const int fila = Fila(*p->Traspasos, 0, QString::fromLatin1(numero));
    EXPECT_GE(fila, 0);
    p->Traspasos->FijeFilaActual(fila);
    return p;
  }
  // The report window shown.
  static CIINTRDI* Informe() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("CIINTRDI") && w->isVisible()) return static_cast<CIINTRDI*>(w);
    return nullptr;
  }
  // Adds `monto` for client 000205 and answers what is assigned and the balance afterwards.
  static QString AsigneYRelea(ClientesRecibidos& c, const char* monto) {
    Pulse(c.BarraMenu, "agregar");
    c.txCliente->setText(QStringLiteral("205"));
    c.txFacialAsignado->setText(QString::fromLatin1(monto));
    Pulse(c.BarraMenu, "grabar");
    Pulse(c.BarraMenu, "agregar");
    const QString montos = Funciones_Varias::TextoControl(c.txAsignado) + "/" + Funciones_Varias::TextoControl(c.txSaldo);
    c.Pantalla.CambieModo(QStringLiteral("X"));
    return montos;
  }
};

TEST_F(RecibidosDemo, ElQueRecibeAsignaOperacionesYTitulos) {
  IngreseAlMenu(QStringLiteral("corrbore"));
  QString operacion, titulo;
  modales_.Guione("CIMADETT", [&](QDialog& d) {
    auto& r = static_cast<CIMADETT&>(d);
    r.Cuadricula->FijeFilaActual(Fila(*r.Cuadricula, 2, QStringLiteral("202600000070")));
    Pulse(r.BarraMenu, "detalle");
    return 0;
  });
  modales_.Guione("CIMACLTR", [&](QDialog& d) {
    auto& c = static_cast<CIMACLTR&>(d);
    operacion = Funciones_Varias::TextoControl(c.txAsignado) + "/" + Funciones_Varias::TextoControl(c.txSaldo);
    operacion += " -> " + AsigneYRelea(c, "1000");
    return 0;
  });
  CIMATRADIR* p = AbraTraspaso("20");
  ASSERT_NE(p, nullptr);
  Pulse(p->BarraMenu, "detalle");
  EXPECT_EQ(operacion, "3000.00/5000.00 -> 4000.00/4000.00");
  EXPECT_TRUE(mensajes_.Textos().empty());

  modales_.Guione("CIMADTRR", [&](QDialog& d) {
    auto& r = static_cast<CIMADTRR&>(d);
    r.Cuadricula->FijeFilaActual(0);
    Pulse(r.BarraMenu, "detalle");
    return 0;
  });
  modales_.Guione("CIMACLRE", [&](QDialog& d) {
    auto& c = static_cast<CIMACLRE&>(d);
    titulo = Funciones_Varias::TextoControl(c.txAsignado) + "/" + Funciones_Varias::TextoControl(c.txSaldo);
    titulo += " -> " + AsigneYRelea(c, "2500.50");
    return 0;
  });
  p = AbraTraspaso("21");
  ASSERT_NE(p, nullptr);
  Pulse(p->BarraMenu, "detalle");
  EXPECT_EQ(titulo, "10000.00/15000.00 -> 12500.50/12499.50");
  EXPECT_TRUE(mensajes_.Textos().empty());

  // Its own report holds its client's name, escaped.
  Pulse(p->BarraMenu, "imprimir");
  CIINTRDI* informe = Informe();
  ASSERT_NE(informe, nullptr);
  EXPECT_FALSE(informe->txDepositante->isEnabled());
  QTemporaryDir dir;
  informe->veAbrir->setChecked(false);
  informe->txNombreArchivo->setText(dir.filePath("propio.html"));
  informe->ProceseBoton(QStringLiteral("html"));
  QFile html(dir.filePath("propio.html"));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QByteArray pagina = html.readAll();
  EXPECT_TRUE(pagina.contains("ROJAS &amp; HIJOS &lt;INVERSIONES&gt;"));
  EXPECT_FALSE(pagina.contains("ROJAS & HIJOS"));
  informe->close();
}

TEST_F(RecibidosDemo, ElDirectorEscribeAmbosDocumentos) {
  IngreseAlMenu(QStringLiteral("director"));
  CIMATRADIR* p = AbraDelMenu<CIMATRADIR>(QStringLiteral("mnuCIMATRDI"));
  ASSERT_NE(p, nullptr);
  Pulse(p->BarraMenu, "imprimir");
  CIINTRDI* informe = Informe();
  ASSERT_NE(informe, nullptr);
  QTemporaryDir dir;
  informe->veAbrir->setChecked(false);
  informe->txNombreArchivo->setText(dir.filePath("CIINTRDI.HTML"));
  informe->ProceseBoton(QStringLiteral("html"));
  QFile html(dir.filePath("CIINTRDI.html"));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QByteArray pagina = html.readAll();
  // The exchange sees no client names.
  EXPECT_TRUE(pagina.contains("Cifra control"));
  EXPECT_FALSE(pagina.contains("ROJAS"));
  informe->ProceseBoton(QStringLiteral("excel"));
  EXPECT_EQ(informe->txNombreArchivo->text(), dir.filePath("CIINTRDI.xlsx"));
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(dir.filePath("CIINTRDI.xlsx")));
  EXPECT_EQ(libro.Celda("A2").tipo, pruebas::CeldaLeida::Numero);
  EXPECT_EQ(libro.Celda("B2").tipo, pruebas::CeldaLeida::Fecha);
  bool ceros = false;
  for (int fila = 2; fila < 200; ++fila)
    if (libro.Celda(QStringLiteral("R%1").arg(fila)).texto == QLatin1String("000345678")) ceros = true;
  EXPECT_TRUE(ceros);
  EXPECT_TRUE(mensajes_.Textos().empty());
  informe->close();
}

}  // namespace recibidos_demo_test_cpp
