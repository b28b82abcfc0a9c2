// Generated schedules and a consecutive run on the demo data of the embedded server, the
// title-typing screen opened from its menu item and the dialogs answered by script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ModUtil_Sesion.h"
#include "testing/ImpresionQt.h"
#include "local/capture/CEAMOCON.h"
#include "local/capture/CECUPCON.h"
#include "local/capture/CETITCON.h"
#include "local/capture/CETITULO.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"

namespace cetitulo_calendario_demo_test_cpp {

class CalendarioDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCETITULO", AbridoresMenu::VentanaNueva<CETITULO>());
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  // The exchange's operator picks the seller, then loads the operation.
  CETITULO* AbraYCargue(const char* numero) {
    IngreseAlMenu(QStringLiteral("operador"));
    CETITULO* p = AbraDelMenu<CETITULO>(QStringLiteral("mnuCETITULO"));
    if (!p) return nullptr;
    p->PUESTO->click();
    p->VENDEDOR->setText("ALDEB");
    Salga(p->VENDEDOR);
    Salga(p->SUCURSAL);
    p->NUM_MOV->setText(numero);
    Salga(p->NUM_MOV);
    return p;
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
};

// A BDE title: its 60 amortisations from the month after the start of interest and its coupons
// generated, then saved with the title.
TEST_F(CalendarioDemo, OperadorGeneraAmortizacionesYCuponesBDE) {
  CETITULO* p = AbraYCargue("202601207300");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 1);
  ASSERT_TRUE(p->AMORT->isEnabled());
  const QString primera = CalendarioPagos::Texto(CalendarioPagos::Fecha(p->fec_int).addMonths(1));
  modales_.Guione("CEAMOCON", [&primera](QDialog& d) {
    auto& a = static_cast<CEAMOCON&>(d);
    a.Fecha->setText(primera);
    a.Command3D1->click();
    return a.result();
  });
  modales_.Guione("CECUPCON", [](QDialog& d) {
    auto& c = static_cast<CECUPCON&>(d);
    c.primero->setText("000000000001");
    c.Command3D1->click();
    return c.result();
  });
  p->PRINCIPAL->FijeFilaActual(0, CETITULO::kNumTit);
  p->PRINCIPAL->FijeTexto(0, CETITULO::kNumTit, "730001");
  p->EntreCupon();
  const auto& mostradas = modales_.Mostradas();
  ASSERT_GE(mostradas.size(), 2u);
  EXPECT_EQ(std::vector<QString>(mostradas.end() - 2, mostradas.end()), (std::vector<QString>{"CEAMOCON", "CECUPCON"}));
  ASSERT_EQ(p->AMORT->CantidadFilas(), 60);
  EXPECT_EQ(p->AMORT->Texto(0, 1), "1.44");
  EXPECT_EQ(p->AMORT->Texto(59, 1), "29.52");
  const int cupones = p->CUPON->CantidadFilas();
  ASSERT_GE(cupones, 60);
  const QString ultimoCupon = p->CUPON->Texto(cupones - 1, 1);
  p->CmdAceptar_Click();
  const QString de = QStringLiteral(" from marbo..CETITULO where num_ope = '202601207300' and num_tit = '000000730001'");
  EXPECT_EQ(Valor("select count(*)" + de + " and num_amo != '000000000000'"), "60");
  EXPECT_EQ(Valor("select sum(val_fa)" + de + " and num_amo != '000000000000'"), "800.00");
  EXPECT_EQ(Valor("select count(*)" + de + " and num_cup != '000000000000'"), QString::number(cupones));
  EXPECT_EQ(Valor("select val_fa" + de + " and num_cup = '000000000001'"), "5.68");
  EXPECT_EQ(Valor("select val_fa" + de + " and num_cup = " +
                  QStringLiteral("'%1'").arg(cupones, 12, 10, QLatin1Char('0'))),
            ultimoCupon);
  EXPECT_EQ(p->PRINCIPAL->CantidadFilas(), 0);  // the balance reached 0: ready for the next one
}

// "Titulos" numbers the three titles of the operation from 100, gives each its coupons from 1
// and saves them all.
TEST_F(CalendarioDemo, CorridaDeTitulosGrabaLosTres) {
  CETITULO* p = AbraYCargue("202601207305");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 3);
  modales_.Guione("CETITCON", [](QDialog& d) {
    auto& t = static_cast<CETITCON&>(d);
    t.Titulo1->setText("000000000100");
    t.cupon1->setText("000000000001");
    t.Command3D1->click();
    return t.result();
  });
  p->Titulos->click();
  const QString de = QStringLiteral(" from marbo..CETITULO where num_ope = '202601207305'");
  EXPECT_EQ(Valor("select count(*)" + de + " and num_cup = '000000000000' and num_amo = '000000000000'"), "3");
  EXPECT_EQ(Valor("select min(num_tit)" + de), "000000000100");
  EXPECT_EQ(Valor("select max(num_tit)" + de), "000000000102");
  EXPECT_EQ(Valor("select count(*)" + de + " and num_tit = '000000000102' and num_cup = '000000000001'"), "1");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207305'"), "3");
  EXPECT_EQ(Valor("select sal_pen from marbo..CEOPENDI where num_ope = '202601207305'"), "0.00");
}

}  // namespace cetitulo_calendario_demo_test_cpp
