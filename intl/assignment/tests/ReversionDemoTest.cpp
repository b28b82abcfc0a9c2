// The reversal of distributed maturities on the demo data of the embedded server, opened from its
// menu item as the director would.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "intl/assignment/CIPRREVE.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace reversion_demo_test_cpp {

class ReversionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCIMAREVE", AbridoresMenu::VentanaUnica([] {
                              auto* p = new CIPRREVE;
                              p->CargueVencimientos();
                              return static_cast<QWidget*>(p);
                            }));
  }
  static QString Isines(const CIPRREVE& p) {
    QString s;
    for (int f = 0; f < p.Vencimientos->CantidadFilas(); ++f) s += p.Vencimientos->Texto(f, 0).trimmed() + ";";
    return s;
  }
};

// Three maturities, all selected: two are reversed and leave; the refused one stays unselected,
// and a new load no longer offers the reversed ones.
TEST_F(ReversionDemo, ElDirectorReversaDosVencimientosYElRechazadoQueda) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIPRREVE>("mnuCIMAREVE");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Isines(*p), "USTESU016290;KTMHAC010373;KTMHAC011488;");
  EXPECT_EQ(p->Vencimientos->CantidadSeleccionadas(), 3);
  mensajes_.Responda(plataforma::vbYes);
  p->BarraMenu->Boton("eliminar")->trigger();
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{"Reversará los vencimientos seleccionados en la cuadrícula, ¿desea proceder?",
                                  "Vencimiento ya pagado a los inversionistas, no puede reversarse"}));
  EXPECT_EQ(Isines(*p), "KTMHAC010373;");
  EXPECT_EQ(p->Vencimientos->CantidadSeleccionadas(), 0);
  p->BarraMenu->Boton("buscar")->trigger();
  EXPECT_EQ(Isines(*p), "KTMHAC010373;");
  EXPECT_EQ(p->Vencimientos->CantidadSeleccionadas(), 1);
}

// A user without the right finds the item disabled.
TEST_F(ReversionDemo, SinElDerechoElItemNoSeHabilita) {
  IngreseAlMenu(QStringLiteral("corredor"));
  QAction* item = principal_->findChild<QAction*>("mnuCIMAREVE");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled() && item->isVisible());
}

}  // namespace reversion_demo_test_cpp
