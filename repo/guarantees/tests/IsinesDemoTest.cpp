// The ISIN queries on the demo data of the embedded server, opened from the menu: ALDEB's broker
// finds its titles of an issue with its own depositant fixed; the exchange's direction finds the
// titles held by repurchases whose pact ends on a day.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "apps/vorta/PantallasVorta.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/CRCONOPE.h"
#include "shell/tests/EntornoDemo.h"

namespace isines_demo_test_cpp {

class IsinesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  CRCONOPE* Abra(const char* usuario, const char* item) {
    IngreseAlMenu(QString::fromLatin1(usuario)).show();
    CRCONOPE* p = AbraDelMenu<CRCONOPE>(QString::fromLatin1(item));
    QApplication::processEvents();
    return p;
  }
  static void Escriba(QLineEdit* caja, const char* texto) {
    caja->setText(QString::fromLatin1(texto));
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static void Refresque(CRCONOPE* p) { p->Tbar2->Boton(QStringLiteral("Refrescar"))->trigger(); }
  static QStringList Columna(const plataforma::Cuadricula* g, int c) {
    QStringList r;
    for (int f = 0; f < g->CantidadFilas(); ++f) r << g->Texto(f, c).trimmed();
    return r;
  }
};

TEST_F(IsinesDemo, CorredorEncuentraSusTitulosDeUnIsin) {
  CRCONOPE* p = Abra("corredor", "mnuCRCONOPE");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txDepositante->text(), "ALDEB");
  EXPECT_FALSE(p->txDepositante->isEnabled());
  Escriba(p->Isin, "KTMHAC010373");
  EXPECT_EQ(p->txEmisor->text(), "MHAC");
  EXPECT_EQ(p->txSerie->text(), "G270121");
  EXPECT_FALSE(p->CamposEmisionAbiertos());
  Escriba(p->txOperacion, "202612100373");
  Refresque(p);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{});
  EXPECT_EQ(Columna(p->Ofertas, 1), (QStringList{"000001037301", "000001037302", "000001037303", ""}));
  EXPECT_EQ(Columna(p->Ofertas, 8), (QStringList{"KTMHAC010373", "KTMHAC010373", "KTMHAC010373", ""}));
  EXPECT_EQ(p->Ofertas->FilaActual(), 0);

  Escriba(p->txOperacion, "999");
  Refresque(p);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"No existen operaciones con las caracteristicas digitadas"});
}

TEST_F(IsinesDemo, DireccionConsultaRecomprasPorFechaDePacto) {
  CRCONOPE* p = Abra("director", "mnuCRISIREC");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txDepositante->isEnabled());
  Escriba(p->txDepositante, "ALDEB");
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  EXPECT_FALSE(p->txNom_dep->text().isEmpty());
  Escriba(p->txFecha, "21/12/2026");
  Refresque(p);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{});
  // ALDEB as "Puesto Comprador": the repurchases ALDEB buys at term, whoever holds the titles.
  EXPECT_EQ(Columna(p->Ofertas, 0), (QStringList{"202612130747", ""}));
  EXPECT_EQ(Columna(p->Ofertas, 3), (QStringList{"21/12/2026", ""}));
  EXPECT_EQ(Columna(p->Ofertas, 5), (QStringList{"ALDEB", ""}));
}

}  // namespace isines_demo_test_cpp
